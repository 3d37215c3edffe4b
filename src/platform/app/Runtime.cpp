// The runtime's classes and systems, in one place so program and tests agree.
#include "platform/app/Runtime.h"

#include "platform/ads/AdSystem.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/services/Settings.h"

namespace platform {

void RegisterRuntimeClasses() {
  // Runtime component classes register here as their modules land.
}

void InstallSystems(World& world, const RuntimeOptions& options) {
  TemplateLibrary::Global().SetRoot(options.assetsDir + "/templates");
  Input* input = world.AddSystem<Input>();
  input->SetScreenSize(options.screenWidth, options.screenHeight);
  input->SetDevKeys(options.devKeys);
  world.AddSystem<SceneManager>(options.assetsDir + "/scenes");
  // Ads: after Input, so the shown ad reads this frame's raw input for its close button.
  world.AddSystem<AdSystem>(world, AdConfig::FromSettings(Settings::Current()));
}

}  // namespace platform
