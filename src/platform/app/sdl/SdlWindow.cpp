// Window and renderer creation, the event pump and fullscreen switching.
#include "platform/app/sdl/SdlWindow.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/services/Application.h"

namespace platform {
namespace {

constexpr Uint32 SUBSYSTEMS = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;

}  // namespace

struct SdlWindow::VideoSession {
  bool started = SDL_InitSubSystem(SUBSYSTEMS) == 0;
  ~VideoSession() {
    if (started) SDL_QuitSubSystem(SUBSYSTEMS);
  }
};

bool SdlWindow::ShowsWindows(const char* driver, const char* requested) {
  if (!driver) return false;
  if (requested && *requested) return true;
  std::string name = driver;
  return name != "offscreen" && name != "dummy" && name != "evdev";
}

bool SdlWindow::HasDisplay() {
  bool wasUp = SDL_WasInit(SDL_INIT_VIDEO) != 0;
  if (!wasUp && SDL_VideoInit(nullptr) != 0) return false;
  bool shows = ShowsWindows(SDL_GetCurrentVideoDriver(), SDL_GetHint(SDL_HINT_VIDEODRIVER));
  if (!wasUp) SDL_VideoQuit();
  return shows;
}

SdlWindow::SdlWindow() = default;

SdlWindow::~SdlWindow() {
  backend_.reset();  // textures before their renderer, the renderer before its window
  renderer_.reset();
  window_.reset();
  pads_.CloseAll();
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, const std::vector<SpriteDesc>& sprites,
                                           std::string& error) {
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  if (!w->Create(options, error)) return nullptr;
  w->backend_ = std::make_unique<SdlRenderBackend>(w->renderer_.get(), sprites, options.fontPath);
  w->RefreshSizes(nullptr);
  return w;
}

bool SdlWindow::Create(const WindowOptions& options, std::string& error) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  session_ = std::make_unique<VideoSession>();
  if (!session_->started) {
    error = std::string("no display could be opened (") + SDL_GetError() + ")";
    return false;
  }
  if (!ShowsWindows(SDL_GetCurrentVideoDriver(), SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
    error = std::string("no display could be opened (only SDL's ") + SDL_GetCurrentVideoDriver() + " driver started)";
    return false;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  int width = options.width > 0 ? options.width : 1280, height = options.height > 0 ? options.height : 720;
  window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags));
  if (!window_) {
    error = std::string("the window could not be made (") + SDL_GetError() + ")";
    return false;
  }
  fullscreen_ = options.fullscreen;
  Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, rflags));
  accelerated_ = renderer_ != nullptr;
  if (!renderer_) {
    Log::Warning(std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software");
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
  }
  if (!renderer_) {
    error = std::string("no renderer could be made for the window (") + SDL_GetError() + ")";
    return false;
  }
  return true;
}

void SdlWindow::RefreshSizes(Input* input) {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_.get(), &ww, &wh);
  if (SDL_GetRendererOutputSize(renderer_.get(), &drawableWidth_, &drawableHeight_) != 0) {
    drawableWidth_ = ww;
    drawableHeight_ = wh;
  }
  translator_.SetSizes(ww, wh, drawableWidth_, drawableHeight_);
  if (input) {
    input->SetScreenSize(drawableWidth_, drawableHeight_);
    sizesDirty_ = false;
  }
}

void SdlWindow::SetFullscreen(bool on) {
  if (SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warning(std::string("fullscreen could not be switched: ") + SDL_GetError());
    return;
  }
  fullscreen_ = on;
  sizesDirty_ = true;
}

void SdlWindow::Apply(const SdlEventTranslator::Requests& r) {
  if (r.toggleFullscreen) SetFullscreen(!fullscreen_);
  if (r.sizeChanged) sizesDirty_ = true;
  if (r.controllerAdded >= 0) pads_.Added(r.controllerAdded);
  if (r.controllerRemoved >= 0) pads_.Removed(r.controllerRemoved);
}

bool SdlWindow::PumpEvents(World& world, bool liveInput) {
  Input* input = liveInput ? world.GetSystem<Input>() : nullptr;
  Input spare;  // a world without (live) input still gets its quit events
  Input& target = input ? *input : spare;
  if (sizesDirty_) RefreshSizes(&target);
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    Apply(translator_.Translate(event, target, world));
    if (sizesDirty_) RefreshSizes(&target);
  }
  return !Application::QuitRequested();
}

}  // namespace platform
