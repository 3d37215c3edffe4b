// The roster's words: each fighter's name and its special, in the order of the roster's grid
// and of the match's fighter templates (the stored "indexPlayer").
#pragma once

#include <cstdint>
#include <string>

namespace game {

struct FighterInfo {
  const char* name;
  const char* special;  // one short word, fit for a grid button
};

class FighterRoster {
 public:
  static int32_t Size();
  // A stored index outside the roster (a hand-edited file) reads as "?" rather than failing.
  static FighterInfo At(int32_t index);
  static std::string Name(int32_t index) { return At(index).name; }
};

}  // namespace game
