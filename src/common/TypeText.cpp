// The result codes' values.
#include "common/TypeText.h"

namespace game {

int32_t TypeText::TYPE_MISS = 0;
int32_t TypeText::TYPE_ATTACK = 1;
int32_t TypeText::TYPE_DEFEND = 2;
int32_t TypeText::TYPE_SUCCESS = 3;
int32_t TypeText::TYPE_FAIL = 4;
int32_t TypeText::TYPE_HALVED = 5;

}  // namespace game
