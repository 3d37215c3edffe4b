// The result codes shown after each exchange; ordinary variables, fixed once the class is used.
#pragma once

#include <cstdint>

namespace game {

class TypeText {
 public:
  static int32_t TYPE_MISS;
  static int32_t TYPE_ATTACK;
  static int32_t TYPE_DEFEND;
  static int32_t TYPE_SUCCESS;
  static int32_t TYPE_FAIL;
  // A hit the enemy took at half strength: it landed, so it reads neither as a block nor a miss.
  static int32_t TYPE_HALVED;
};

}  // namespace game
