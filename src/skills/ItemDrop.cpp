// The dropped coin.
#include "skills/ItemDrop.h"

namespace game {

void ItemDrop::Describe(platform::ClassInfo<ItemDrop>& c) { c.Field("moveSpeed", &ItemDrop::moveSpeed); }

void ItemDrop::OnFirstFrame() {}
void ItemDrop::OnFrame() {}

}  // namespace game
