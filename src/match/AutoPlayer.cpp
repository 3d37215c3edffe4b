// Decisions of the built-in player.
#include "match/AutoPlayer.h"

#include <cmath>
#include <functional>

#include "attack/MovingPart.h"
#include "attack/StatusBar.h"
#include "defend/ArrowScript.h"
#include "defend/MoveListController.h"
#include "match/GameController.h"
#include "platform/ads/AdSystem.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiRect.h"

namespace game {

using platform::Input;
using platform::Vec2;

// Plays the match with simulated taps and key presses, following one path per frame. BeginFrame
// looks at an open ad first, then the game-over panel, then the defence arrows and last the timing
// bar, and a step that claims the frame keeps the later ones from running. Tap and CloseAd move
// nextActionAt_ forward and Ready tests it, which keeps actions at least REACTION_SECONDS apart.
// The random choices draw from rng_, so they depend on the seed and on how many draws came before.
AutoPlayer::AutoPlayer(float hitRate, uint64_t seed) : hitRate_(hitRate), rng_(seed) {}

void AutoPlayer::Tap(Input& input, Vec2 pixels, double now) {
  input.PointerPressed(pixels);
  input.PointerReleased(pixels);
  nextActionAt_ = now + REACTION_SECONDS;
  ++taps_;
}

void AutoPlayer::BeginFrame(platform::World& world) {
  Input* input = world.GetSystem<Input>();
  if (!input) return;
  // Real time, because pause and game over set the game's time scale to 0.
  double now = world.GetTime().realNow;
  if (CloseAd(*input, now)) return;
  GameController* gc = GameController::Instance.Get();
  if (!gc || !gc->GSM) return;
  if (gc->GSM->gameState == GameState::GameOver) {
    // -1 means no game over is being timed; the first frame that sees one stamps the start.
    if (gameOverSince_ < 0) gameOverSince_ = now;
    if (now - gameOverSince_ >= 1.0) PlayGameOver(world, *input, now);  // a person reads the score first
    return;
  }
  gameOverSince_ = -1;
  if (gc->GSM->gameState != GameState::Playing) return;
  if (!PlayDefend(*input, now)) PlayAttack(*input, now);
}

bool AutoPlayer::CloseAd(Input& input, double now) {
  platform::AdSystem* ads = platform::AdSystem::Current();
  if (!ads || !ads->Overlay()) return false;
  if (Ready(now)) {
    input.KeyPressed(platform::Key::Back);
    nextActionAt_ = now + REACTION_SECONDS;
  }
  // True even while the reaction time runs, so nothing behind the ad is tapped.
  return true;
}

static platform::SceneObject* FindButton(platform::SceneObject& o, const std::string& operation) {
  // An inactive object ends the search for its whole branch, so buttons in closed panels are not
  // found.
  if (!o.ActiveInHierarchy() || o.IsDestroyed()) return nullptr;
  if (auto* b = o.GetComponent<platform::Button>(); b && b->interactable)
    for (auto& binding : b->onClick)
      if (binding.operation == operation) return &o;
  for (platform::SceneObject* c : o.Children())
    if (auto* found = FindButton(*c, operation)) return found;
  return nullptr;
}

bool AutoPlayer::PlayGameOver(platform::World& world, Input& input, double now) {
  if (!Ready(now)) return false;
  for (platform::SceneObject* root : world.Roots()) {
    platform::SceneObject* button = FindButton(*root, "Replay");
    if (!button) continue;
    if (auto* rect = button->GetComponent<platform::UiRect>()) {
      Tap(input, rect->ScreenRect().Center(), now);
      return true;
    }
  }
  return false;
}

bool AutoPlayer::PlayDefend(Input& input, double now) {
  MoveListController* list = MoveListController::instance.Get();
  if (!list || !list->GetObject().ActiveInHierarchy() || !list->canPress) return false;
  // Still claims the frame while waiting, so PlayAttack does not run during a defence.
  if (!Ready(now)) return true;
  int step = list->currentStep;
  if (step < 0 || step >= static_cast<int>(list->arrows.size()) || !list->arrows[step]) return true;
  bool right = list->arrows[step]->currentDirection == "right";
  // Drawn once per tap: with a hit rate of 0.8, about one tap in five goes to the wrong side.
  if (!Chance()) right = !right;
  float w = static_cast<float>(input.Width()), h = static_cast<float>(input.Height());
  Tap(input, {right ? w * 0.75f : w * 0.25f, h * 0.5f}, now);
  return true;
}

bool AutoPlayer::PlayAttack(Input& input, double now) {
  StatusBar* bar = StatusBar::instance.Get();
  bool open = bar && bar->GetObject().ActiveInHierarchy() && bar->canTap;
  if (!open) {
    barOpen_ = false;
    // Forgets the old position, so the next bar's first frame does not take the jump for speed.
    hasLastMarkerX_ = false;
    return false;
  }
  if (!barOpen_) {  // a new exchange: decide how this one goes
    barOpen_ = true;
    willHit_ = Chance();
    // A planned miss waits between 0.4 and 1.2 seconds after the bar opens.
    missAt_ = now + 0.4 + std::uniform_real_distribution<double>(0, 0.8)(rng_);
  }
  platform::SceneObject* markerObject = bar->movingPart.Get();
  platform::SceneObject* zoneObject = bar->targetPart.Get();
  auto* markerBox = markerObject ? markerObject->GetComponent<platform::BoxCollider2D>() : nullptr;
  auto* zoneBox = zoneObject ? zoneObject->GetComponent<platform::BoxCollider2D>() : nullptr;
  if (!markerBox || !zoneBox) return true;
  platform::Bounds2D m = markerBox->Bounds(), z = zoneBox->Bounds();
  // A person leads a moving target: the tap lands a frame after it is decided, so judge where
  // the marker will be then.
  float step = hasLastMarkerX_ ? m.center.x - lastMarkerX_ : 0;
  // Stored before the Ready check, so step covers one frame even after a reaction pause.
  lastMarkerX_ = m.center.x;
  hasLastMarkerX_ = true;
  if (!Ready(now)) return true;
  float lead = m.center.x + step;
  // The centre distance at which the two boxes just touch. A marker 1 wide and a zone 3 wide give
  // 2: a hit is tapped below 1.6, a miss above 2.4, and in between neither is.
  float reach = (m.max.x - m.min.x + z.max.x - z.min.x) * 0.5f;
  float gap = std::fabs(lead - z.center.x);
  bool inside = gap < reach * 0.8f;
  bool clear = gap > reach * 1.2f;
  // Below the top fifth, where the marker takes taps and no button stands.
  Vec2 at{input.Width() * 0.5f, input.Height() * 0.3f};
  if (willHit_ ? inside : (clear && now >= missAt_)) Tap(input, at, now);
  return true;
}

}  // namespace game
