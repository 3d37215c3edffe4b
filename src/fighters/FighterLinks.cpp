// Which links the fighters reach.
#include "fighters/FighterLinks.h"

#include "common/FightMode.h"

namespace game {

namespace {
// Held inside a function so the pointer is ready for whichever caller comes first, even during
// static initialisation.
FighterLinks*& Installed() {
  static FighterLinks* links = nullptr;
  return links;
}
FighterLinks*& Default() {
  static FighterLinks* links = nullptr;
  return links;
}
}  // namespace

int32_t FighterLinks::Mode() const { return MODE_ATK; }

FighterLinks& FighterLinks::Current() {
  // Static, so the returned reference outlives the call and callers need no null check.
  static FighterLinks none;
  if (FighterLinks* links = Installed()) return *links;
  if (FighterLinks* links = Default()) return *links;
  return none;
}

void FighterLinks::Use(FighterLinks* links) { Installed() = links; }

void FighterLinks::UseByDefault(FighterLinks* links) { Default() = links; }

}  // namespace game
