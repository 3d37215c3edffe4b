// The result feedback's entry point.
#include "attack/ResultTextControler.h"

#include "attack/ResultText.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/core/Log.h"

namespace game {

namespace {

// Our animation player holds a finished state on its last pose when its object is switched on
// again, so the pop, which ends by hiding the word, is started over for every result. A result
// that comes while the last one still shows pops again with the new picture.
void ReplayPop(platform::SceneObject& word) {
  auto* player = word.GetComponent<platform::AnimationPlayer>();
  if (!player || !player->clip) {
    platform::Log::Warning("ResultTextControler: " + word.Path() +
                           " has no animation player with a clip; the word stays until the next result");
    return;
  }
  auto clip = player->clip.clip;
  player->SetClip(clip);  // drops the finished state; plays the default one again when set to
  const std::string& pop = clip->DefaultState();
  if (!player->IsPlaying(pop)) player->Play(pop);
}

}  // namespace

platform::Ref<ResultTextControler> ResultTextControler::instance;

void ResultTextControler::Describe(platform::ClassInfo<ResultTextControler>& c) {
  c.Field("resultText", &ResultTextControler::resultText);
  c.Operation("ShowInfoText", &ResultTextControler::ShowInfoText);
}

void ResultTextControler::ShowInfoText(int32_t type) {
  platform::SceneObject* word = resultText.Get();
  if (!word) {
    platform::Log::Error("ResultTextControler on " + GetObject().Path() + ": resultText is not set");
    return;
  }
  // The picture goes in before the object shows, so it never flashes the previous word.
  if (auto* text = word->GetComponent<ResultText>()) text->SetText(type);
  else platform::Log::Error("ResultTextControler: " + word->Path() + " has no ResultText");
  word->SetActive(true);
  ReplayPop(*word);
}

void ResultTextControler::OnCreate() { instance = this; }

}  // namespace game
