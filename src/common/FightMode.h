// Whose turn the next round is: written by the fighters as an exchange ends, read by the match
// controller when it opens the next one.
#pragma once

#include <cstdint>

namespace game {

inline constexpr int32_t MODE_ATK = 1;   // the player attacks: the timing bar
inline constexpr int32_t MODE_DEF = 2;   // the enemy counters: the defend row
inline constexpr int32_t MODE_TEMP = 3;  // the enemy fell during the player's skill: that skill's end opens the round

}  // namespace game
