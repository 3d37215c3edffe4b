// The arena background.
#include "match/BackgroundController.h"

namespace game {

void BackgroundController::Describe(platform::ClassInfo<BackgroundController>& c) {
  c.Field("backgrounds", &BackgroundController::backgrounds);
  c.Field("colors", &BackgroundController::colors);
}

void BackgroundController::OnFirstFrame() {}

}  // namespace game
