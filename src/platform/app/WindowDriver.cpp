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

WindowDriver::WindowDriver(Opener open)
    : open_(std::move(open)), audio_(std::make_shared<std::shared_ptr<SdlMixerOpening>>()) {
  Application::SetUrlOpener(OpenUrlOutside);
}

WindowDriver::~WindowDriver() { Application::SetUrlOpener(nullptr); }

void WindowDriver::Attach(World& world) {
  // The voices wait on a silent stand-in until the device is open; the scene built meanwhile
  // may start some. With no device the game stays silent (the opening has logged why).
  auto* audio = world.GetSystem<AudioSystem>();
  if (!audio) return;
  audio->SetMixer(std::make_unique<LateMixer>([slot = audio_]() -> std::optional<std::unique_ptr<Mixer>> {
    const std::shared_ptr<SdlMixerOpening>& opening = *slot;
    if (!opening) return std::unique_ptr<Mixer>();  // no device was asked for
    std::optional<std::unique_ptr<Mixer>> device = opening->Poll();
    // Rendering starts before the voices move over, so none of them is rendered on this thread.
    if (device && *device) AudioSystem::Catalogue().RenderInBackground();
    return device;
  }));
}

bool WindowDriver::Open() {
  window_ = open_();
  if (!window_) return false;
  *audio_ = window_->AudioOpening();
  return true;
}

void WindowDriver::Connect(World& world) {
  if (auto* render = world.GetSystem<RenderSystem>()) render->SetBackend(&window_->Backend());
}

void WindowDriver::LeaveToExit() {
  if (window_) window_->LeaveToExit();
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
