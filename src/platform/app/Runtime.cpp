// The runtime's classes and systems, in one place so program and tests agree.
#include "platform/app/Runtime.h"

#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Register.h"

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TemplateLibrary.h"

namespace platform {

void RegisterRuntimeClasses() {
  // Runtime component classes register here as their modules land.
  RegisterAnimClasses();
}

void InstallSystems(World& world, const RuntimeOptions& options) {
  TemplateLibrary::Global().SetRoot(options.assetsDir + "/templates");
  Input* input = world.AddSystem<Input>();
  input->SetScreenSize(options.screenWidth, options.screenHeight);
  input->SetDevKeys(options.devKeys);
  AnimationLibrary::Global().SetRoot(options.assetsDir + "/anims");
  world.AddSystem<AnimationSystem>();
  world.AddSystem<SceneManager>(options.assetsDir + "/scenes");
}

}  // namespace platform
