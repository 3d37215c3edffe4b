// The desktop window's frames.
#include "platform/app/WindowDriver.h"

#include <SDL.h>

#include "platform/app/sdl/SdlWindow.h"
#include "platform/app/UrlOpener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/sdl/SdlMixer.h"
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
  // With no audio device the game stays on the silent mixer (Open has logged why).
  if (auto* audio = world.GetSystem<AudioSystem>())
    if (auto mixer = SdlMixer::Open()) {
      audio->SetMixer(std::move(mixer));
      AudioSystem::Catalogue().RenderInBackground();
    }
}

bool WindowDriver::BeginFrame(World& world) { return window_->PumpEvents(world, liveInput_); }

void WindowDriver::Step(World& world, bool screenshot) {
  window_->Backend().KeepFrames(screenshot);  // only a frame to be read back pays for the copy
  world.Step(StepOr(window_->MeasureFrame()));
  window_->PaceFrame();
}

bool WindowDriver::Screenshot(World&, const std::string& path) { return window_->Screenshot(path); }

}  // namespace platform
