// The paged help panel.
#include "tutorial/TutorialPanel.h"

#include <string>

#include "ads/AdmobManager.h"
#include "audio/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

// Lists shorter than the pages leave that part of the page as it was, with a log line.
template <typename T>
const T* Entry(const TutorialPanel& panel, const std::vector<T>& list, int32_t id, const char* field) {
  // Returns a pointer into the list, or null for a page it does not have. The pointer is valid
  // only while the list is unchanged, so callers use it at once.
  if (id >= 0 && id < static_cast<int32_t>(list.size())) return &list[static_cast<size_t>(id)];
  platform::Log::Error("TutorialPanel on " + panel.GetObject().Path() + ": " + field + " has no page " +
                       std::to_string(id));
  return nullptr;
}

// Shared by the Back button and the Back key, so both ways out restore the time scale and load the
// same scene.
void ShowBannerAndLeave() {
  if (AdmobManager* ads = AdmobManager::Instance.Get()) ads->ShowBanner();
  // The time scale outlives the scene: Back also pauses the match controller, and the menu
  // must not start frozen.
  platform::Time::SetScale(1);
  platform::SceneManager::LoadScene(0);
}

}  // namespace

void TutorialPanel::Describe(platform::ClassInfo<TutorialPanel>& c) {
  c.Field("background", &TutorialPanel::background);
  c.Field("title", &TutorialPanel::title);
  c.Field("content", &TutorialPanel::content);
  c.Field("bgs", &TutorialPanel::bgs);
  c.Field("titles", &TutorialPanel::titles);
  c.Field("contents", &TutorialPanel::contents);
  c.Field("currentId", &TutorialPanel::currentId);

  c.Operation("Next", &TutorialPanel::Next);
  c.Operation("Back", &TutorialPanel::Back);
}

void TutorialPanel::OnFirstFrame() {
  // One before the first page, so that the call to Next lands on page 0 whatever value the scene
  // stored.
  currentId = -1;
  Next();
}

void TutorialPanel::Next() {
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->MakeClickSound();
  // As many pages as the scene gives titles; the pages wrap.
  int32_t last = static_cast<int32_t>(titles.size()) - 1;
  currentId = currentId + 1 > last ? 0 : currentId + 1;
  if (const std::string* t = Entry(*this, titles, currentId, "titles"); t && title) title->SetText(*t);
  if (const std::string* c = Entry(*this, contents, currentId, "contents"); c && content) content->SetText(*c);
  const std::string* bg = Entry(*this, bgs, currentId, "bgs");
  auto* picture = background ? background->GetComponent<platform::Image>() : nullptr;
  if (bg && picture) picture->SetSprite(*bg);
}

void TutorialPanel::OnFrame() {
  if (platform::Input::KeyDown(platform::Key::Back)) ShowBannerAndLeave();
  // Repeated each frame, so a banner that appears while the panel is open is hidden again on the
  // next one.
  if (AdmobManager* ads = AdmobManager::Instance.Get()) ads->HideBanner();
}

void TutorialPanel::Back() {
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->MakeClickSound();
  ShowBannerAndLeave();
}

}  // namespace game
