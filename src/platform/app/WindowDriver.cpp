// The desktop window's frames.
#include "platform/app/WindowDriver.h"

#include <SDL.h>

#include "platform/app/sdl/SdlWindow.h"
#include "platform/app/UrlOpener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/LateMixer.h"
#include "platform/audio/sdl/SdlMixerOpening.h"
#include "platform/core/StartupStamp.h"
#include "platform/core/World.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/Application.h"

namespace platform {

WindowDriver::WindowDriver(std::unique_ptr<SdlWindow> window) : window_(std::move(window)) {
  Application::SetUrlOpener(OpenUrlOutside);
}

WindowDriver::~WindowDriver() { Application::SetUrlOpener(nullptr); }

void WindowDriver::Attach(World& world) {
  if (auto* render = world.GetSystem<RenderSystem>()) render->SetBackend(&window_->Backend());
  // The device is still opening: the voices wait on a silent stand-in until it is there. With no
  // device the game stays silent (the opening has logged why).
  std::shared_ptr<SdlMixerOpening> opening = window_->AudioOpening();
  auto* audio = world.GetSystem<AudioSystem>();
  if (!audio || !opening) return;
  audio->SetMixer(std::make_unique<LateMixer>([opening]() -> std::optional<std::unique_ptr<Mixer>> {
    std::optional<std::unique_ptr<Mixer>> device = opening->Poll();
    // Rendering starts before the voices move over, so none of them is rendered on this thread.
    if (device && *device) AudioSystem::Catalogue().RenderInBackground();
    return device;
  }));
}

bool WindowDriver::BeginFrame(World& world) { return window_->PumpEvents(world, liveInput_); }

void WindowDriver::Step(World& world, bool screenshot) {
  window_->Backend().KeepFrames(screenshot);  // only a frame to be read back pays for the copy
  world.Step(StepOr(window_->MeasureFrame()));
  if (world.GetTime().frame == 1) {
    window_->Backend().FinishPresent();  // on the screen, not only drawn
    StartupStamp("first frame");
  }
  window_->PaceFrame();
}

bool WindowDriver::Screenshot(World&, const std::string& path) { return window_->Screenshot(path); }

}  // namespace platform
