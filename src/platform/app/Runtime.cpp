// The runtime's classes and systems, in one place so program and tests agree.
#include "platform/app/Runtime.h"

#include "platform/audio/AudioSystem.h"
#include "platform/ads/AdSystem.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Register.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/KeyTapper.h"
#include "platform/physics/CollisionLayers.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Register.h"
#include "platform/render/Register.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/scene/PuppetStudio.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/ui/Register.h"
#include "platform/ui/SaveNotice.h"
#include "platform/ui/UiSystem.h"
#include "platform/services/Settings.h"

namespace platform {

void RegisterAudioClasses();  // audio/Register.cpp

void RegisterRuntimeClasses() {
  RegisterPhysicsClasses();
  RegisterRenderClasses();
  RegisterUiClasses();
  RegisterAudioClasses();
  Registry::Global().Register<KeyTapper>("KeyTapper");
  RegisterAnimClasses();
}

void InstallSystems(World& world, const RuntimeOptions& options) {
  TemplateLibrary::Global().SetRoot(options.assetsDir + "/templates");
  Input* input = world.AddSystem<Input>();
  input->SetScreenSize(options.screenWidth, options.screenHeight);
  input->SetDevKeys(options.devKeys);
  world.AddSystem<PhysicsSystem>();
  CollisionLayers::LoadGlobal(options.assetsDir + "/config/physics.json");
  AnimationLibrary::Global().SetRoot(options.assetsDir + "/anims");
  world.AddSystem<AnimationSystem>();
  world.AddSystem<SceneManager>(options.assetsDir + "/scenes");
  world.AddSystem<PuppetStudio>();  // after the templates and clips are reachable

  // Drawing: the world's sprites and particles, then the UI over them. The UI reads the
  // pointer after the input system has latched it.
  SpriteCatalogue::LoadGlobal(options.assetsDir + "/sprites.json");
  RenderSystem* render = world.AddSystem<RenderSystem>(world);
  render->AddProducer(world.AddSystem<UiSystem>(world));
  render->AddProducer(world.AddSystem<SaveNotice>());
  // Audio: a silent mixer until a device backend replaces it. A window reads the sounds file at
  // start, so a bad one stops it there; each sound is rendered only once something plays it (the
  // device mixer has them rendered behind the first frames).
  world.AddSystem<AudioSystem>();
  AudioSystem::SetCatalogueFile(options.assetsDir + "/sounds.json");
  if (!options.headless) AudioSystem::Catalogue();
  // Ads: after Input, so the shown ad reads this frame's raw input for its close button.
  render->AddProducer(world.AddSystem<AdSystem>(world, AdConfig::FromSettings(Settings::Current())));
}

}  // namespace platform
