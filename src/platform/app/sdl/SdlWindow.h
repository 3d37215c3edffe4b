// The desktop window: a resizable, high-DPI aware SDL window with a vsync'd renderer (software
// when no accelerated one can be made), its event pump into the world's input, the measured
// frame step, and drawing of each frame's DrawList.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/app/sdl/FrameLimiter.h"
#include "platform/app/sdl/FrameTimer.h"
#include "platform/app/sdl/GamepadSet.h"
#include "platform/app/sdl/SdlEventTranslator.h"
#include "platform/audio/sdl/SdlMixerOpening.h"
#include "platform/render/DrawList.h"
#include "platform/render/SpriteDesc.h"
#include "platform/render/sdl/AtlasJob.h"
#include "platform/render/sdl/SdlHandles.h"
#include "platform/render/sdl/SdlRenderBackend.h"
#include "platform/render/sdl/TextRenderer.h"

namespace platform {

class World;

struct WindowOptions {
  int width = 1280, height = 720;  // window size in screen coordinates
  bool fullscreen = false;         // desktop-sized, without a mode change
  bool vsync = true;
  int fps = 0;                     // frame limiter; 0: the display's rate when there is no vsync
  std::string title = "Strikebar";
  std::string fontPath = TextRenderer::DefaultFont();
  RgbaImage icon;                  // the window's icon; none when empty (SetIcon gives one later)
  std::string atlasCache;          // the file the sprite atlas is kept in between runs; none when empty
  bool audio = false;               // open the audio device on a thread while the window opens
};

class SdlWindow {
 public:
  // True when SDL's video can start here with a driver that shows windows to someone.
  static bool HasDisplay();
  // SDL falls back to its offscreen driver when no display is reachable; that (or the dummy
  // driver) counts only when asked for by name (SDL_VIDEODRIVER), as the tests do.
  static bool ShowsWindows(const char* driver, const char* requested);
  // How `error` begins when there is no display at all.
  static constexpr const char* NO_DISPLAY = "no display";
  // Null with `error` set when no window or renderer can be made. Throws ContentError when the
  // font cannot be opened (the program then exits with status 2).
  static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, const std::vector<SpriteDesc>& sprites,
                                         std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Delivers pending events to the world's input (and its focus hooks); keeps the input's
  // screen size at the drawable size. False once a quit has been requested. Without live
  // input (a replay) the events still close the window but reach no script.
  bool PumpEvents(World& world, bool liveInput = true);
  // Real seconds since the previous call, capped at 1/20 s.
  // The events pumped next are timed from this moment, the end of this frame's interval.
  float MeasureFrame();
  // Sleeps until the frame limiter lets the next frame start, showing the frame first; a frame
  // with nothing to wait for is shown by the next frame's drawing, which overlaps its filling.
  void PaceFrame();
  double FrameRateLimit() const { return limiter_.Rate(); }
  void Present(const DrawList& list) { backend_->Present(list); }
  bool Screenshot(const std::string& pngPath) { return backend_->Screenshot(pngPath); }
  SdlRenderBackend& Backend() { return *backend_; }
  // The audio device being opened (when asked for); it is waited for before the video stops.
  const std::shared_ptr<SdlMixerOpening>& AudioOpening() const { return audio_; }

  // The process exits right after the window closes: the renderer (the graphics driver's
  // context), the window and SDL's video are not taken down one by one, which costs about as
  // long as the first frame's drawing; the system closes the display's connection and frees
  // them. The sound device, the atlas file still being written and our own textures are still
  // closed, waited for and freed as always.
  void LeaveToExit() { leaveToExit_ = true; }

  void SetIcon(const RgbaImage& icon);
  void SetFullscreen(bool on);
  bool Fullscreen() const { return fullscreen_; }
  int DrawableWidth() const { return drawableWidth_; }
  int DrawableHeight() const { return drawableHeight_; }
  bool Accelerated() const { return accelerated_; }

 private:
  struct VideoSession;  // SDL video, events and controllers, started first, stopped last
  SdlWindow();
  bool Create(const WindowOptions& options, std::string& error);
  void RefreshSizes(Input* input);
  void Apply(const SdlEventTranslator::Requests& requests);
  void StartLimiter(int requestedFps);
  void CoverDisplay(bool on);
  bool OutputSizeChanged() const;

  std::unique_ptr<VideoSession> session_;
  GamepadSet pads_;
  std::shared_ptr<SdlMixerOpening> audio_;
  WindowPtr window_;
  RendererPtr renderer_;
  std::unique_ptr<SdlRenderBackend> backend_;
  std::unique_ptr<AtlasJob> atlas_;  // may still be keeping the atlas file for the next start
  SdlEventTranslator translator_;
  FrameTimer timer_;
  FrameLimiter limiter_;
  bool fullscreen_ = false, accelerated_ = false, sizesDirty_ = true;
  bool leaveToExit_ = false;
  bool managedFullscreen_ = true;  // false: no window manager, the window covers the display itself
  SDL_Rect windowed_{0, 0, 1280, 720};
  int drawableWidth_ = 0, drawableHeight_ = 0;
};

}  // namespace platform
