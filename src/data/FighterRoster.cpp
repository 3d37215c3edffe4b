// The names and specials of the 21 fighters.
#include "data/FighterRoster.h"

#include <iterator>

namespace game {

namespace {
// Holds the fixed fighter table and hands out its entries by index. Size is taken from the table,
// so an added row widens the valid range by itself; add it at the end, since inserting one shifts
// the stored indexes after it.
const FighterInfo kRosterFighters[] = {
    {"Kai", "Beam"},      {"Ryn", "Bombs"},    {"Bolt", "Cling fist"}, {"Zane", "Beam"},
    {"Mei", "Bombs"},     {"Tetsu", "Disc"},   {"Hiro", "Beam"},       {"Luna", "Blasts"},
    {"Rex", "Meteor"},    {"Vega", "Flurry"},  {"Kira", "Blasts"},     {"Gale", "Flash dash"},
    {"Sora", "Teleport"}, {"Nyx", "Nova"},     {"Drake", "Long kick"}, {"Rook", "Flurry"},
    {"Aria", "Nova"},     {"Oni", "Sky bolt"}, {"Tempest", "Dash"},    {"Suki", "Nova"},
    {"Titan", "Flash dash"},
};
}  // namespace

int32_t FighterRoster::Size() { return static_cast<int32_t>(std::size(kRosterFighters)); }

FighterInfo FighterRoster::At(int32_t index) {
  if (index < 0 || index >= Size()) return {"?", ""};
  return kRosterFighters[index];
}

}  // namespace game
