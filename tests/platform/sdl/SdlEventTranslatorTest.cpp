// SDL events as the game sees them: pointer positions, touch, keys, controllers, focus, quit.
#include <gtest/gtest.h>

#include <vector>

#include "platform/app/sdl/SdlEventTranslator.h"
#include "platform/core/Registry.h"
#include "platform/core/Script.h"
#include "platform/services/Application.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

// Hand-built SDL events go through SdlEventTranslator into a test world, and the tests then read
// what the game would see. A builder such as Mouse or Finger fills the event, Send translates it,
// and Latch steps the world so that the static Input queries can report it. What the translator
// leaves to the window (fullscreen, resize, controllers) comes back in the value Send returns,
// with no step needed. The quit flag belongs to the whole process, so the fixture clears it around
// each test. The probe records focus and background calls in the order they arrive.
class FocusProbe : public Script {
 public:
  std::vector<bool> seen;
  int backgrounds = 0;
  void OnApplicationFocus(bool focused) override { seen.push_back(focused); }
  void OnApplicationBackground() override { ++backgrounds; }
};
// The comma expression registers the probe during static initialisation, before a test body runs,
// and yields true so that there is a value to store.
const bool FOCUS_PROBE_REGISTERED = (Registry::Global().Register<FocusProbe>("FocusProbe"), true);

// Motion and button events are separate members of SDL's event union with their own layouts, so
// the type decides which one is filled. A motion event ignores `button`.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x; e.motion.y = y; e.motion.which = which;
  } else {
    e.button.x = x; e.button.y = y; e.button.button = button; e.button.which = which;
  }
  return e;
}

// SDL gives touch positions as fractions of the window from 0 to 1 with y down, not in window
// coordinates as for the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// A non-zero `repeat` marks the keyboard's auto-repeat, and `mod` carries the modifiers held at
// the press.
SDL_Event KeyEvent(SDL_Keycode code, Uint16 mod = 0, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = code;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat;
  return e;
}

// SDL sends focus, size and close changes under one event type; the sub-code in `window.event`
// tells them apart.
SDL_Event WindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

struct Translator : ::testing::Test {
  test::TestWorld tw;
  SdlEventTranslator translator;
  void SetUp() override {
    // A quit left over from another test in this process would fail the checks that none has been
    // requested.
    Application::ResetQuit();
    translator.SetSizes(640, 360, 1280, 720);  // a 2x high-DPI window
  }
  void TearDown() override { Application::ResetQuit(); }
  SdlEventTranslator::Requests Send(const SDL_Event& e) { return translator.Translate(e, tw.Input(), tw.World()); }
  // Events sent since the last step become visible together in this one. The world is made current
  // afterwards because the Input queries name no world.
  void Latch() { tw.Step(); tw.World().MakeCurrent(); }
};

void ExpectNear(Vec2 a, Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
}

TEST_F(Translator, WindowCoordinatesScaleToDrawablePixelsFromTheBottomLeft) {
  // A mouse position stands for the middle of its window pixel, and y is turned over: x = (0 +
  // 0.5) * 2 = 1 and y = 720 - (0 + 0.5) * 2 = 719.
  ExpectNear(translator.WindowToPixels(0, 0), {1, 719});
  ExpectNear(translator.WindowToPixels(639, 359), {1279, 1});
  // Touch fractions scale directly, without the half pixel: 0.25 * 1280 = 320 and 720 - 0.25 * 720
  // = 540.
  ExpectNear(translator.TouchToPixels(0.25f, 0.25f), {320, 540});
}

TEST_F(Translator, LeftMouseButtonIsThePointerAndOtherButtonsAreNot) {
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 50, SDL_BUTTON_RIGHT));
  Latch();
  EXPECT_FALSE(Input::PointerDown());

  Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 50));
  Latch();
  EXPECT_TRUE(Input::PointerDown());
  // (100 + 0.5) * 2 = 201 across, and 720 - (50 + 0.5) * 2 = 619 up from the bottom.
  ExpectNear(Input::PointerPosition(), {201, 619});

  // The move and the release fall in the same frame, so the release must be reported at the moved
  // place, (200 + 0.5) * 2 = 401.
  Send(Mouse(SDL_MOUSEMOTION, 200, 50));
  Send(Mouse(SDL_MOUSEBUTTONUP, 200, 50));
  Latch();
  EXPECT_TRUE(Input::PointerUp());
  EXPECT_FALSE(Input::PointerHeld());
  ExpectNear(Input::PointerPosition(), {401, 619});
}

TEST_F(Translator, MouseEventsMadeFromTouchAreIgnored) {
  // SDL can make mouse events out of touches and marks them with SDL_TOUCH_MOUSEID. The finger
  // events already cover the tap, so taking these as well would count it twice.
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 50, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  Send(Mouse(SDL_MOUSEMOTION, 300, 300, 0, SDL_TOUCH_MOUSEID));
  Latch();
  EXPECT_FALSE(Input::PointerDown());
  ExpectNear(Input::PointerPosition(), {0, 0});
}

TEST_F(Translator, EveryFingerIsItsOwnTap) {
  Send(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
  Latch();
  EXPECT_TRUE(Input::PointerDown());
  ExpectNear(Input::PointerPosition(), {640, 360});

  // A second thumb while the first is down presses at its own place, and its moves lead.
  Send(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
  Latch();
  EXPECT_TRUE(Input::PointerDown());
  // 0.9 * 1280 = 1152 across, and 720 - 0.9 * 720 = 72 from the bottom.
  ExpectNear(Input::PointerPosition(), {1152, 72});
  Send(Finger(SDL_FINGERMOTION, 7, 0.2f, 0.2f));  // the older finger no longer moves the pointer
  Send(Finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f));
  Latch();
  // Moving a finger that is already down changes the position but is no new press.
  EXPECT_FALSE(Input::PointerDown());
  ExpectNear(Input::PointerPosition(), {128, 648});

  // Each lift is a release where that finger was; a lift of a finger never seen going down is not.
  Send(Finger(SDL_FINGERUP, 7, 0.0f, 1.0f));
  Latch();
  EXPECT_TRUE(Input::PointerUp());
  // The lift's own coordinates count, not the finger's last move: y = 1.0 is the bottom of the
  // window, which is 0 with y up.
  ExpectNear(Input::PointerPosition(), {0, 0});
  // Finger 9 never went down, so its lift must leave no release, even though finger 8 is still
  // held.
  Send(Finger(SDL_FINGERUP, 9, 0.5f, 0.5f));
  Latch();
  EXPECT_FALSE(Input::PointerUp());
  Send(Finger(SDL_FINGERUP, 8, 1.0f, 0.0f));
  Latch();
  EXPECT_TRUE(Input::PointerUp());
  ExpectNear(Input::PointerPosition(), {1280, 720});

  // The same finger again after lifting is a new tap.
  Send(Finger(SDL_FINGERDOWN, 8, 0.25f, 0.75f));
  Latch();
  EXPECT_TRUE(Input::PointerDown());
  ExpectNear(Input::PointerPosition(), {320, 180});
}

TEST(TranslatorKeys, KeyboardAndControllerMapping) {
  struct Case { SDL_Keycode code; Key key; };
  // Key::COUNT means no mapping, which is what an unused key such as Q gets. The first element
  // spells out its type because the bare pairs after it give the compiler nothing to deduce the
  // list's type from.
  for (Case c : {Case{SDLK_ESCAPE, Key::Back}, {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter},
                 {SDLK_SPACE, Key::Space}, {SDLK_UP, Key::Up}, {SDLK_DOWN, Key::Down}, {SDLK_LEFT, Key::Left},
                 {SDLK_RIGHT, Key::Right}, {SDLK_a, Key::A}, {SDLK_d, Key::D}, {SDLK_r, Key::R},
                 {SDLK_w, Key::W}, {SDLK_F11, Key::F11}, {SDLK_q, Key::COUNT}})
    EXPECT_EQ(SdlEventTranslator::KeyFor(c.code), c.key) << SDL_GetKeyName(c.code);

  struct Pad { SDL_GameControllerButton button; Key key; };
  // Start gives the same key as Escape, so game code needs to ask only for Key::Back.
  for (Pad p : {Pad{SDL_CONTROLLER_BUTTON_A, Key::GamepadA}, {SDL_CONTROLLER_BUTTON_B, Key::GamepadB},
                {SDL_CONTROLLER_BUTTON_X, Key::GamepadX}, {SDL_CONTROLLER_BUTTON_Y, Key::GamepadY},
                {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::DpadUp}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::DpadDown},
                {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::DpadLeft},
                {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::DpadRight}, {SDL_CONTROLLER_BUTTON_START, Key::Back},
                {SDL_CONTROLLER_BUTTON_GUIDE, Key::COUNT}})
    EXPECT_EQ(SdlEventTranslator::ButtonFor(p.button), p.key) << p.button;
}

TEST_F(Translator, KeysLatchOncePerPressAndRepeatsAreDropped) {
  Send(KeyEvent(SDLK_ESCAPE));
  Send(KeyEvent(SDLK_SPACE, 0, 1));
  SDL_Event pad{};
  pad.type = SDL_CONTROLLERBUTTONDOWN;
  pad.cbutton.button = SDL_CONTROLLER_BUTTON_A;
  Send(pad);
  Latch();
  EXPECT_TRUE(Input::KeyDown(Key::Back));
  EXPECT_TRUE(Input::KeyDown(Key::GamepadA));
  EXPECT_FALSE(Input::KeyDown(Key::Space));
  // A step with no new events ends the press: KeyDown holds for a single frame.
  Latch();
  EXPECT_FALSE(Input::KeyDown(Key::Back));
}

TEST_F(Translator, FullscreenTogglesOnF11AndAltEnterWithoutAnEnterPress) {
  EXPECT_TRUE(Send(KeyEvent(SDLK_F11)).toggleFullscreen);
  EXPECT_TRUE(Send(KeyEvent(SDLK_RETURN, KMOD_LALT)).toggleFullscreen);
  // All three presses fall in one frame, so the Enter seen after the latch comes from this one.
  EXPECT_FALSE(Send(KeyEvent(SDLK_RETURN)).toggleFullscreen);
  Latch();
  EXPECT_TRUE(Input::KeyDown(Key::F11));
  EXPECT_TRUE(Input::KeyDown(Key::Enter));  // from the plain press only
  // Right Alt is sent in a frame of its own, where a leaked Enter could not hide behind a plain
  // press.
  Send(KeyEvent(SDLK_RETURN, KMOD_RALT));
  Latch();
  EXPECT_FALSE(Input::KeyDown(Key::Enter));
}

TEST_F(Translator, WindowEventsReachFocusQuitAndResize) {
  auto* probe = tw.World().AddComponent<FocusProbe>(*tw.Create("probe"));
  Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_TRUE(probe->seen.empty()) << "focus reaches scripts as the next frame starts";
  tw.Step();
  // Both changes arrive in the order they were sent; they are not merged into the final state.
  EXPECT_EQ(probe->seen, (std::vector<bool>{false, true}));

  EXPECT_TRUE(Send(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED)).sizeChanged);
  EXPECT_FALSE(Application::QuitRequested());
  Send(WindowEvent(SDL_WINDOWEVENT_CLOSE));
  EXPECT_TRUE(Application::QuitRequested());

  // Cleared again so that the last check rests on SDL_QUIT alone and not on the window's close.
  Application::ResetQuit();
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Send(quit);
  EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(Translator, GoingToTheBackgroundTellsTheComponentsAtOnce) {
  auto* probe = tw.World().AddComponent<FocusProbe>(*tw.Create("probe"));
  tw.Step();
  SDL_Event e{};
  e.type = SDL_APP_WILLENTERBACKGROUND;
  Send(e);
  // No step follows the Send, so a count of 1 means the call was made inside Translate.
  EXPECT_EQ(probe->backgrounds, 1);  // before the next frame: the app may not get one
  EXPECT_FALSE(Application::QuitRequested());
}

TEST_F(Translator, ControllerHotPlugIsHandedToTheWindow) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERDEVICEADDED;
  e.cdevice.which = 2;
  EXPECT_EQ(Send(e).controllerAdded, 2);
  e.type = SDL_CONTROLLERDEVICEREMOVED;
  e.cdevice.which = 5;
  auto r = Send(e);
  EXPECT_EQ(r.controllerRemoved, 5);
  // -1 stands for no controller, since 0 is a valid SDL device index. The removal must not repeat
  // the device from the earlier event.
  EXPECT_EQ(r.controllerAdded, -1);
}

}  // namespace

namespace {

// A press keeps how long after the frame's start SDL stamped it, on SDL's own millisecond clock:
// before the start too, as far back as the input keeps (the test world's frames are 1/60 s).
TEST_F(Translator, PressesKeepTheirTimeAfterTheFrameStart) {
  struct Case {
    const char* what;
    // The offset is the stamp minus the frame start in milliseconds, taken across the 32-bit wrap:
    // 0x00000004 - 0xfffffff0 is 0x14, or 20 ms. It is also signed, so 4990 - 5000 gives -10 ms. A
    // start of 0 means no frame has begun, and the offset is then 0.
    Uint32 frameStart, stamp;
    float offset;
  } cases[] = {
      {"12 ms into the frame", 5000, 5012, 0.012f},
      {"before any frame", 0, 5012, 0},
      {"stamped before the start", 5000, 4990, -0.010f},
      {"stamped further back than the input keeps", 5000, 4900, -1.0f * Input::FRAMES_BACK / 60},
      {"across the clock's wrap", 0xfffffff0u, 0x00000004u, 0.020f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    translator.SetFrameStart(c.frameStart);
    SDL_Event mouse = Mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
    mouse.button.timestamp = c.stamp;
    Send(mouse);
    SDL_Event key = KeyEvent(SDLK_RETURN);
    key.key.timestamp = c.stamp;
    Send(key);
    Latch();
    EXPECT_NEAR(Input::PointerDownOffset(), c.offset, 1e-6f);
    EXPECT_NEAR(Input::KeyDownOffset(Key::Enter), c.offset, 1e-6f);
    // Lifting the button and latching ends this press, so the next case starts with a fresh one.
    Send(Mouse(SDL_MOUSEBUTTONUP, 100, 50));
    Latch();
  }
}

}  // namespace
