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
};

}  // namespace game
