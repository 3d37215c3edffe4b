// Turns SDL events into the runtime's input (focus and window close included) and quit calls. Pure apart from those calls,
// so every mapping is testable with hand-made events and no window.
#pragma once

#include <SDL2/SDL_events.h>

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/Input.h"

namespace platform {

class World;

class SdlEventTranslator {
 public:
  // What the event asks of the window itself; the translator cannot act on these alone.
  struct Requests {
    bool toggleFullscreen = false;
    bool sizeChanged = false;         // re-read the window and drawable sizes
    int controllerAdded = -1;         // device index to open
    int32_t controllerRemoved = -1;   // joystick instance id to close
  };

  // Window coordinates (mouse) and drawable pixels differ on high-DPI screens.
  void SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
  Requests Translate(const SDL_Event& event, Input& input, World& world);
  // SDL's clock (milliseconds) when the frame that will latch the coming events started: a press
  // keeps how long after that start its event was stamped (negative when before it; the page
  // stamps its presses with the browser's own time of the touch or key). Before the first frame, 0.
  void SetFrameStart(uint32_t ticks) { frameStart_ = ticks; }
  float OffsetOf(uint32_t timestamp) const;

  // Window coordinates (y down) to drawable pixels from the bottom-left, at pixel centres.
  Vec2 WindowToPixels(float x, float y) const;
  // Touch positions are normalised to the window: 0..1 on both axes, y down.
  Vec2 TouchToPixels(float x, float y) const;

  static Key KeyFor(SDL_Keycode key);                  // Key::COUNT when not one of ours
  static Key ButtonFor(SDL_GameControllerButton button);  // Key::COUNT when not one of ours

 private:
  void TranslateKey(const SDL_KeyboardEvent& key, Input& input, Requests& requests);
  uint32_t frameStart_ = 0;
  void TranslateFinger(const SDL_Event& event, Input& input);
  static void TranslateWindow(const SDL_WindowEvent& window, Input& input, Requests& requests);

  int windowWidth_ = 1280, windowHeight_ = 720;
  int drawableWidth_ = 1280, drawableHeight_ = 720;
  // The fingers down now, in the order they went down.
  std::vector<SDL_FingerID> fingers_;
};

}  // namespace platform
