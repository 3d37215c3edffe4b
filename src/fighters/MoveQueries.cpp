// The answers the skills put in.
#include "fighters/MoveQueries.h"

namespace game {

namespace {
// Both queries read one function-local set of pointers, built on first use, and test a pointer
// before calling it.
MoveQueries::Answers& Current() {
  static MoveQueries::Answers answers;
  return answers;
}
}  // namespace

MoveQueries::Side MoveQueries::SkillSide(const platform::SceneObject& object) {
  return Current().skillSide ? Current().skillSide(object) : Side::None;
}

bool MoveQueries::ShotsInFlight(platform::SceneObject& fighter) {
  return Current().shotsInFlight && Current().shotsInFlight(fighter);
}

// Replaces both pointers together, so a field left null drops its earlier answer.
void MoveQueries::Use(Answers answers) { Current() = answers; }

}  // namespace game
