// Window and renderer creation, the event pump and fullscreen switching.
#include "platform/app/sdl/SdlWindow.h"

#include "platform/app/sdl/WindowManagerCheck.h"
#include "platform/app/sdl/WindowSafeArea.h"
#include "platform/core/Log.h"
#include "platform/core/StartupStamp.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/sdl/SpritePictures.h"
#include "platform/render/sdl/SurfaceConvert.h"
#include "platform/services/Application.h"

namespace platform {
namespace {

// Opens an SDL window with its renderer, keeps track of its sizes and feeds SDL events to the
// world's input. Open runs Create, then builds the backend on the finished renderer, reads the
// sizes and starts the limiter. After that PumpEvents drives each frame: the translator turns an
// event into requests, Apply carries them out, and sizesDirty_ tells the pump to run RefreshSizes.
// Fullscreen goes through SDL or, without a window manager, through CoverDisplay.
constexpr Uint32 SUBSYSTEMS = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;

}  // namespace

struct SdlWindow::VideoSession {
  // Remembers whether the start succeeded, so the destructor only gives back what was taken.
  bool started = SDL_InitSubSystem(SUBSYSTEMS) == 0;
  ~VideoSession() {
    if (started) SDL_QuitSubSystem(SUBSYSTEMS);
  }
};

bool SdlWindow::ShowsWindows(const char* driver, const char* requested) {
  if (!driver) return false;
  // A driver asked for by name is accepted whatever it is: "offscreen" passes with a request and
  // fails without one.
  if (requested && *requested) return true;
  std::string name = driver;
  return name != "offscreen" && name != "dummy" && name != "evdev";
}

bool SdlWindow::HasDisplay() {
  // Video is started only for this question when it was down, and stopped again below; a session
  // already running is left alone.
  bool wasUp = SDL_WasInit(SDL_INIT_VIDEO) != 0;
  if (!wasUp && SDL_VideoInit(nullptr) != 0) return false;
  bool shows = ShowsWindows(SDL_GetCurrentVideoDriver(), SDL_GetHint(SDL_HINT_VIDEODRIVER));
  if (!wasUp) SDL_VideoQuit();
  return shows;
}

SdlWindow::SdlWindow() = default;

SdlWindow::~SdlWindow() {
  if (audio_) audio_->Wait();  // SDL's subsystems start and stop one thread at a time
  backend_.reset();  // textures before their renderer, the renderer before its window
#ifndef __EMSCRIPTEN__  // a page outlives the game: there everything is taken down
  if (leaveToExit_) {
    // Still reachable through SDL's own lists until the process ends.
    (void)renderer_.release();
    (void)window_.release();
    if (session_) session_->started = false;
  }
#endif
  renderer_.reset();
  window_.reset();
  pads_.CloseAll();
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, const std::vector<SpriteDesc>& sprites,
                                           std::string& error) {
  // The pictures are made while the window and its context open, which take as long.
  auto text = std::make_unique<TextRenderer>(options.fontPath);
  auto atlas = std::make_unique<AtlasJob>(sprites, *text, options.fontPath, options.atlasCache,
                                          SpriteAtlas::ATLAS_PAGE_SIZE);
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  if (!w->Create(options, error)) return nullptr;
  AtlasLayout layout = atlas->Take();
  StartupStamp(atlas->FromCache() ? "sprite atlas read" : "sprite atlas made");
  w->atlas_ = std::move(atlas);  // a file still being written finishes behind the first frames
  if (SpriteAtlas::Fits(w->renderer_.get(), layout))
    w->backend_ = std::make_unique<SdlRenderBackend>(w->renderer_.get(), layout, std::move(text));
  else {  // a renderer with smaller textures than any desktop's: packed again for it
    std::vector<NamedImage> pictures = MakeSpritePictures(sprites, *text);
    w->backend_ = std::make_unique<SdlRenderBackend>(w->renderer_.get(), pictures, std::move(text));
  }
  StartupStamp("atlas uploaded");
  w->RefreshSizes(nullptr);
  w->StartLimiter(options.fps);
  w->SetIcon(options.icon);
  if (options.fullscreen) w->SetFullscreen(true);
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
  StartupStamp("video");
  if (options.audio) audio_ = std::make_shared<SdlMixerOpening>();
  // Fullscreen is switched on after creation, the same way F11 does it.
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  int width = options.width > 0 ? options.width : 1280, height = options.height > 0 ? options.height : 720;
  window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags));
  if (!window_) {
    error = std::string("the window could not be made (") + SDL_GetError() + ")";
    return false;
  }
  StartupStamp("window");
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
  StartupStamp("renderer");
  return true;
}

void SdlWindow::StartLimiter(int requestedFps) {
  SDL_RendererInfo info{};
  // Asks the renderer whether vsync is on instead of trusting the option, since the software
  // fallback is created without that flag.
  bool vsync = SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  SDL_DisplayMode mode{};
  // 0 stands for an unknown refresh rate.
  int hz = SDL_GetWindowDisplayMode(window_.get(), &mode) == 0 ? mode.refresh_rate : 0;
  limiter_.SetRate(LimiterRate(requestedFps, vsync, hz));
  Log::Info("renderer " + std::string(info.name ? info.name : "?") + (vsync ? " with" : " without") + " vsync; " +
            (limiter_.Rate() > 0 ? "frames limited to " + std::to_string(static_cast<int>(limiter_.Rate())) + " a second"
                                 : "frames paced by vsync"));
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
    input->SetSafeInsets(WindowSafeInsets(window_.get(), drawableWidth_, ww));
    sizesDirty_ = false;
  }
}

void SdlWindow::SetIcon(const RgbaImage& icon) {
  if (icon.Empty()) return;
  if (SurfacePtr s = SurfaceFromImage(icon)) SDL_SetWindowIcon(window_.get(), s.get());
}

void SdlWindow::SetFullscreen(bool on) {
  // Besides saving work, this keeps a second switch to fullscreen from overwriting windowed_ with
  // the covering size.
  if (on == fullscreen_) return;
  if (on) {
    // Checked only on the way in and remembered, so leaving undoes fullscreen by the same method
    // that entered it.
    managedFullscreen_ = HasWindowManager(window_.get());
    SDL_GetWindowPosition(window_.get(), &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_.get(), &windowed_.w, &windowed_.h);
  }
  if (managedFullscreen_) {
    if (SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
      Log::Warning(std::string("fullscreen could not be switched: ") + SDL_GetError());
      // fullscreen_ keeps its old value here, so the next toggle tries the same switch again.
      return;
    }
    // Not every window system gives the old size back by itself; asking again is harmless.
    if (!on) SDL_SetWindowSize(window_.get(), windowed_.w, windowed_.h);
  } else {
    CoverDisplay(on);
  }
  fullscreen_ = on;
  sizesDirty_ = true;
}

// Without a window manager the window itself covers its display, borderless, and goes back to
// where and how large it was.
void SdlWindow::CoverDisplay(bool on) {
  SDL_Window* w = window_.get();
  if (on) {
    // Starts as the windowed size at 0,0, which is what the window gets if the display cannot be
    // looked up.
    SDL_Rect display{0, 0, windowed_.w, windowed_.h};
    int index = SDL_GetWindowDisplayIndex(w);
    if (index < 0 || SDL_GetDisplayBounds(index, &display) != 0) Log::Warning(std::string("no display size: ") + SDL_GetError());
    SDL_SetWindowBordered(w, SDL_FALSE);
    SDL_SetWindowPosition(w, display.x, display.y);
    SDL_SetWindowSize(w, display.w, display.h);
    SDL_RaiseWindow(w);
  } else {
    SDL_SetWindowBordered(w, SDL_TRUE);
    SDL_SetWindowSize(w, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(w, windowed_.x, windowed_.y);
  }
}

// A resize that arrives without an event (or before SDL has heard of it) still reaches the
// picture: the renderer's output size is checked every frame.
bool SdlWindow::OutputSizeChanged() const {
  int w = 0, h = 0;
  // A failed query counts as no change, so the last known sizes stay in use.
  if (SDL_GetRendererOutputSize(renderer_.get(), &w, &h) != 0) return false;
  return w != drawableWidth_ || h != drawableHeight_;
}

void SdlWindow::Apply(const SdlEventTranslator::Requests& r) {
  if (r.toggleFullscreen) SetFullscreen(!fullscreen_);
  if (r.sizeChanged) sizesDirty_ = true;
  // 0 is a valid device index and -1 means no request, hence the test against zero.
  if (r.controllerAdded >= 0) pads_.Added(r.controllerAdded);
  if (r.controllerRemoved >= 0) pads_.Removed(r.controllerRemoved);
}

void SdlWindow::PaceFrame() {
  if (!limiter_.Behind(FrameLimiter::Now())) backend_->FinishPresent();
  limiter_.Wait();
}

float SdlWindow::MeasureFrame() {
  float step = timer_.Measure();
  // The page's DOM events reach us through SDL too, stamped with this same clock.
  translator_.SetFrameStart(SDL_GetTicks());
  return step;
}

bool SdlWindow::PumpEvents(World& world, bool liveInput) {
  Input* input = liveInput ? world.GetSystem<Input>() : nullptr;
  Input spare;  // a world without (live) input still gets its quit events
  Input& target = input ? *input : spare;
  // Sizes are brought up to date before polling, so that pointer positions in this batch are
  // mapped with the current ones.
  if (sizesDirty_ || OutputSizeChanged()) RefreshSizes(&target);
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    Apply(translator_.Translate(event, target, world));
    // Repeated inside the loop because a resize or fullscreen switch can sit mid-queue: a mouse
    // event right behind it must already be converted with the new sizes.
    if (sizesDirty_) RefreshSizes(&target);
  }
  return !Application::QuitRequested();
}

}  // namespace platform
