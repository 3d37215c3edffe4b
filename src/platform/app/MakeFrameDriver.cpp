// The choice of frame driver for the command line's options.
#include <cstdio>
#include <system_error>
#include <thread>

#include "platform/app/AppOptions.h"
#include "platform/app/AtlasCacheFile.h"
#include "platform/app/HeadlessDriver.h"
#include "platform/app/WindowDriver.h"
#include "platform/app/sdl/SdlWindow.h"
#include "platform/core/ContentError.h"
#include "platform/core/Log.h"
#include "platform/core/StartupStamp.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/render/sdl/IconArt.h"
#include "platform/services/Paths.h"

namespace platform {

namespace {
// The game's icon at the size desktops ask of a window; a bad icon file costs only the icon.
RgbaImage WindowIcon() {
  std::string file = Paths::AssetsDir() + "/icon.json";
  try {
    return IconArt::Read(file).Render(64);
  } catch (const ContentError& e) {
    Log::Warning(std::string("no window icon: ") + e.what());
    return {};
  }
}
// The icon drawn on a thread of its own while the window opens, and given to it after; drawn
// in turn where no thread can start.
class IconJob {
 public:
  IconJob() {
    try {
      thread_ = std::thread([this] { icon_ = WindowIcon(); });
    } catch (const std::system_error&) {
      icon_ = WindowIcon();
    }
  }
  ~IconJob() { Wait(); }
  RgbaImage Take() {
    Wait();
    return std::move(icon_);
  }

 private:
  void Wait() {
    if (thread_.joinable()) thread_.join();
  }
  RgbaImage icon_;
  std::thread thread_;
};

// The window, or null after printing why none opens.
std::unique_ptr<SdlWindow> OpenWindow(const WindowOptions& wo) {
  IconJob icon;
  std::string error;
  auto window = SdlWindow::Open(wo, SpriteCatalogue::Global().Sprites(), error);
  if (window) window->SetIcon(icon.Take());
  // No display is found by opening the window: checking first would start SDL's video twice.
  if (!window && error.rfind(SdlWindow::NO_DISPLAY, 0) == 0) {
    std::fprintf(stderr,
                 "strikebar: no display found. Run with --headless (for example: --headless --frames 600 "
                 "--summary json) to play without a window.\n");
    return nullptr;
  }
  if (!window) {
    std::fprintf(stderr, "strikebar: cannot open a window (%s). Run with --headless to play without one.\n",
                 error.c_str());
    return nullptr;
  }
  return window;
}

}  // namespace

std::unique_ptr<FrameDriver> MakeFrameDriver(const AppOptions& options) {
  if (options.headless) return std::make_unique<HeadlessDriver>(options.windowWidth, options.windowHeight);
  WindowOptions wo;
  wo.width = options.windowWidth;
  wo.height = options.windowHeight;
  wo.fullscreen = options.fullscreen;
  wo.fps = options.fps;
  wo.audio = true;
  wo.atlasCache = AtlasCacheFile();
  return std::make_unique<WindowDriver>([wo] { return OpenWindow(wo); });
}

}  // namespace platform
