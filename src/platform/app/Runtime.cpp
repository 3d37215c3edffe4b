// The runtime's classes and systems, in one place so program and tests agree.
#include "platform/app/Runtime.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TemplateLibrary.h"

namespace platform {

void RegisterAudioClasses();  // audio/Register.cpp

void RegisterRuntimeClasses() {
  // Runtime component classes register here as their modules land.
  RegisterAudioClasses();
}

void InstallSystems(World& world, const RuntimeOptions& options) {
  TemplateLibrary::Global().SetRoot(options.assetsDir + "/templates");
  Input* input = world.AddSystem<Input>();
  input->SetScreenSize(options.screenWidth, options.screenHeight);
  input->SetDevKeys(options.devKeys);
  world.AddSystem<SceneManager>(options.assetsDir + "/scenes");

  // Audio: a silent mixer until a device backend replaces it. Sounds render once per process:
  // at start for a window, on first use in headless runs and tests.
  world.AddSystem<AudioSystem>();
  AudioSystem::SetCatalogueFile(options.assetsDir + "/sounds.json");
  if (!options.headless) AudioSystem::Catalogue();
}

}  // namespace platform
