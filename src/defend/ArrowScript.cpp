// An arrow of the defend row.
#include "defend/ArrowScript.h"

#include "common/MatchHooks.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

namespace {

constexpr size_t PICTURE_LEFT = 0;
constexpr size_t PICTURE_RIGHT = 1;
constexpr size_t PICTURE_PRESSED_RIGHT = 2;
constexpr size_t PICTURE_PRESSED_WRONG = 3;
constexpr size_t PICTURE_LEFT_INVERTED = 4;
constexpr size_t PICTURE_RIGHT_INVERTED = 5;
constexpr size_t PICTURE_COUNT = 6;
// Before this score every arrow looks the way it points.
constexpr int32_t SCORE_FOR_INVERTED = 10;

int32_t MatchScore() {
  MatchHooks* match = MatchHooks::Live();
  return match ? match->MatchScore() : 0;
}

// A short picture list or a missing renderer is a scene error: the arrow keeps its picture.
void ShowPicture(ArrowScript& arrow, size_t index) {
  if (!arrow.currentSprite) arrow.currentSprite = arrow.GetComponent<platform::SpriteRenderer>();
  platform::SpriteRenderer* renderer = arrow.currentSprite.Get();
  if (!renderer) {
    platform::Log::Error("ArrowScript on " + arrow.Object().Path() + ": no SpriteRenderer to show its picture");
    return;
  }
  if (arrow.sprites.size() < PICTURE_COUNT) {
    platform::Log::Error("ArrowScript on " + arrow.Object().Path() + ": sprites holds " +
                         std::to_string(arrow.sprites.size()) + " pictures, expected 6");
    return;
  }
  renderer->SetSprite(arrow.sprites[index]);
}

}  // namespace

void ArrowScript::Describe(platform::ClassInfo<ArrowScript>& c) {
  c.Field("sprites", &ArrowScript::sprites);
  c.Field("currentDirection", &ArrowScript::currentDirection);
  c.Field("percentInvert", &ArrowScript::percentInvert);
  c.Field("isInTutorial", &ArrowScript::isInTutorial);

  c.Operation("SetSPrite", &ArrowScript::SetSPrite);
  c.Operation("SetSpriteWhenPress", &ArrowScript::SetSpriteWhenPress);
}

void ArrowScript::SetSPrite(const std::string& direction) {
  currentDirection = direction;
  float v = platform::Random::Value();
  bool right = currentDirection == "right";
  // The inverted look only misleads the eye: the side to tap is still currentDirection.
  if (v > percentInvert || MatchScore() < SCORE_FOR_INVERTED || isInTutorial)
    ShowPicture(*this, right ? PICTURE_RIGHT : PICTURE_LEFT);
  else
    ShowPicture(*this, right ? PICTURE_RIGHT_INVERTED : PICTURE_LEFT_INVERTED);
}

void ArrowScript::SetSpriteWhenPress(bool isCorrect) {
  platform::Log::Debug("set sprite when press");
  ShowPicture(*this, isCorrect ? PICTURE_PRESSED_RIGHT : PICTURE_PRESSED_WRONG);
}

// The row may deal this arrow before its creation step has run, so ShowPicture looks up too.
void ArrowScript::OnCreate() { currentSprite = GetComponent<platform::SpriteRenderer>(); }

}  // namespace game
