// The handle table behind Ref.
#include "platform/core/Ref.h"

namespace platform {

HandleTable::Id HandleTable::Acquire() {
  auto& slots = slots_;
  auto& freeList = freeList_;
  uint32_t index;
  if (!freeList.empty()) {
    index = freeList.back();
    freeList.pop_back();
  } else {
    index = static_cast<uint32_t>(slots.size());
    slots.push_back({});
  }
  return {index, slots[index].generation};
}

void HandleTable::Release(Id id) {
  auto& slots = slots_;
  STRIKEBAR_ASSERT(id.generation != 0 && id.index < slots.size() && slots[id.index].generation == id.generation,
                   "HandleTable::Release of a handle that is not live (released twice, or never acquired)");
  // Skip 0 on wrap-around so a default Id never matches a live slot.
  if (++slots[id.index].generation == 0) slots[id.index].generation = 1;
  freeList_.push_back(id.index);
}

}  // namespace platform
