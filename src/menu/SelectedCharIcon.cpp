// The selected fighter's icon.
#include "menu/SelectedCharIcon.h"

#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"

namespace game {

void SelectedCharIcon::Describe(platform::ClassInfo<SelectedCharIcon>& c) {
  c.Field("charSprites", &SelectedCharIcon::charSprites);
  c.Field("img", &SelectedCharIcon::img);
}

void SelectedCharIcon::OnFrame() {
  int32_t index = platform::Prefs::GetInt("indexPlayer");
  platform::Image* image = img.Get();
  // -1 (nothing chosen yet) and an index the list lacks keep what the icon shows.
  if (!image || index < 0 || index >= static_cast<int32_t>(charSprites.size())) return;
  const std::string& name = charSprites[static_cast<size_t>(index)].name;
  if (image->sprite.name != name) image->SetSprite(name);
}

}  // namespace game
