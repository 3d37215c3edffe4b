// The fixed-step driver for runs without a window: it draws only the frame a screenshot asks
// for, into a software target that needs no display.
#include "platform/app/HeadlessDriver.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/render/sdl/SoftwareRenderTarget.h"

namespace platform {

HeadlessDriver::HeadlessDriver(int width, int height) : width_(width), height_(height) {}
HeadlessDriver::~HeadlessDriver() = default;

void HeadlessDriver::Step(World& world, bool drawForScreenshot) {
  RenderSystem* render = world.GetSystem<RenderSystem>();
  if (drawForScreenshot && render) {
    if (!target_) target_ = std::make_unique<SoftwareRenderTarget>(SpriteCatalogue::Global().Sprites(), width_, height_);
    render->SetBackend(target_.get());
    world.Step(StepOr(HEADLESS_STEP));
    render->SetBackend(nullptr);
    return;
  }
  world.Step(StepOr(HEADLESS_STEP));
}

bool HeadlessDriver::Screenshot(World&, const std::string& path) {
  if (!target_) {
    Log::Error("screenshot " + path + ": nothing was drawn");
    return false;
  }
  return target_->Screenshot(path);
}

}  // namespace platform
