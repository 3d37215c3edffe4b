// The handle table behind Ref.
#include "platform/core/Ref.h"

namespace platform {

std::vector<HandleTable::Slot>& HandleTable::Slots() {
  static std::vector<Slot> slots;
  return slots;
}

std::vector<uint32_t>& HandleTable::FreeList() {
  static std::vector<uint32_t> freeList;
  return freeList;
}

HandleTable::Id HandleTable::Acquire() {
  auto& slots = Slots();
  auto& freeList = FreeList();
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
  auto& slots = Slots();
  STRIKEBAR_ASSERT(id.generation != 0 && id.index < slots.size() && slots[id.index].generation == id.generation,
                   "HandleTable::Release of a handle that is not live (released twice, or never acquired)");
  // Skip 0 on wrap-around so a default Id never matches a live slot.
  if (++slots[id.index].generation == 0) slots[id.index].generation = 1;
  FreeList().push_back(id.index);
}

bool HandleTable::Alive(Id id) {
  auto& slots = Slots();
  return id.generation != 0 && id.index < slots.size() && slots[id.index].generation == id.generation;
}

}  // namespace platform
