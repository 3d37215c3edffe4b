// The arena background.
#include "match/BackgroundController.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"

namespace game {

using platform::Log;

// Draws one background index on the first frame and uses it twice, for the score text's colour and
// for the sprite, where a missing colour, text or renderer logs a warning and leaves the other
// half to go ahead.
void BackgroundController::Describe(platform::ClassInfo<BackgroundController>& c) {
  c.Field("backgrounds", &BackgroundController::backgrounds);
  c.Field("colors", &BackgroundController::colors);
  c.Field("scoreTxt", &BackgroundController::scoreTxt);
}

void BackgroundController::OnFirstFrame() {
  sprite = GetComponent<platform::SpriteRenderer>();
  if (backgrounds.empty()) {
    Log::Warning("BackgroundController: no backgrounds to choose from");
    return;
  }
  size_t i = static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(backgrounds.size())));
  // With 5 backgrounds and 3 colours, index 4 ends up here instead of reading past the colours;
  // the background itself is still set below.
  if (i >= colors.size())
    Log::Warning("BackgroundController: no colour for background " + std::to_string(i) +
                 "; the score keeps its colour");
  else if (scoreTxt)
    scoreTxt->SetColor(colors[i]);
  else
    Log::Warning("BackgroundController: no scoreTxt to colour");
  if (sprite) sprite->SetSprite(backgrounds[i]);
  else Log::Warning("BackgroundController: no SpriteRenderer on " + GetObject().name);
}

}  // namespace game
