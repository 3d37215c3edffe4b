// Leaderboard and social page buttons.
#include "menu/LeaderBoardButton.h"

#include "audio/SoundManager.h"
#include "data/UiRefs.h"
#include "platform/services/Application.h"
#include "platform/services/Settings.h"

namespace game {

// Two button handlers play the click sound, then switch on the records board or open the social
// page in place.
platform::Ref<LeaderBoardButton> LeaderBoardButton::instance;

void LeaderBoardButton::Describe(platform::ClassInfo<LeaderBoardButton>& c) {
  c.Field("board", &LeaderBoardButton::board);
  c.Operation("Click", &LeaderBoardButton::Click);
  c.Operation("FaceBook", &LeaderBoardButton::FaceBook);
}

// Nothing here sets instance before this runs, so code that reads it earlier must allow for an
// empty one.
void LeaderBoardButton::OnFirstFrame() { instance = this; }

void LeaderBoardButton::Click() {
  SoundManager::PlayClick();
  SetActive(board, true);
}

void LeaderBoardButton::FaceBook() {
  SoundManager::PlayClick();
  platform::Application::OpenURL(platform::Settings::Current().GetString("socialPageUrl"));
}

}  // namespace game
