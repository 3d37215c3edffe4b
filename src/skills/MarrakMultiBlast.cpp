// The multi-blast burst.
#include "skills/MarrakMultiBlast.h"

#include <string>

#include "audio/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Template.h"
#include "skills/SkillHelper.h"
#include "skills/SkillHit.h"

namespace game {

// Spawns a burst of blasts from a cycle of spawn points. GenMultiBlast starts the routine
// GenMultiBlastCor, which waits for the end of the frame, has CanBurst check the data, then calls
// SpawnBlast once a frame until skillTime is used up.
void MarrakMultiBlast::Describe(platform::ClassInfo<MarrakMultiBlast>& c) {
  c.Field("blastObj", &MarrakMultiBlast::blastObj);
  c.Field("blastPositions", &MarrakMultiBlast::blastPositions);
  c.Field("skillTime", &MarrakMultiBlast::skillTime);
  c.Field("deltaTime", &MarrakMultiBlast::deltaTime);
  c.Field("currentIndex", &MarrakMultiBlast::currentIndex);
  c.Field("maxIndex", &MarrakMultiBlast::maxIndex);

  c.Operation("GenMultiBlast", &MarrakMultiBlast::GenMultiBlast);
  c.Routine("GenMultiBlastCor", &MarrakMultiBlast::GenMultiBlastCor);
}

// The name must match the one registered through c.Routine in Describe.
void MarrakMultiBlast::GenMultiBlast() { StartRoutine("GenMultiBlastCor"); }

platform::Routine MarrakMultiBlast::GenMultiBlastCor() {
  float currentTime = skillTime;
  co_await platform::WaitEndOfFrame();
  // The loop relies on this check: the modulo needs maxIndex of at least 1, and the countdown ends
  // only with a positive deltaTime.
  if (!CanBurst()) co_return;
  while (currentTime > 0) {
    if (currentIndex % 2 == 0) SkillHit::Sound(&SoundManager::SmallBlastSound);
    SpawnBlast();
    currentIndex = (currentIndex + 1) % maxIndex;
    // deltaTime is a fixed cost per blast, not the frame's time: skillTime 1 and deltaTime 0.25
    // give 4 blasts at any frame rate.
    currentTime -= deltaTime;
    co_await platform::WaitEndOfFrame();
  }
}

bool MarrakMultiBlast::CanBurst() {
  std::string problem;
  if (!blastObj) problem = "no blastObj template";
  else if (!(deltaTime > 0)) problem = "deltaTime is not above 0, so the burst would never end";
  else if (maxIndex < 1 || static_cast<size_t>(maxIndex) > blastPositions.size())
    problem = "maxIndex " + std::to_string(maxIndex) + " is not within the " + std::to_string(blastPositions.size()) +
              " blastPositions";
  // Adding maxIndex handles the negative remainder of C++: with maxIndex 4, a stored 6 becomes 2
  // and -1 becomes 3.
  if (problem.empty()) {
    // A stored index past the cycle (set in the scene) starts where it wraps to.
    currentIndex = ((currentIndex % maxIndex) + maxIndex) % maxIndex;
    return true;
  }
  // With no skillTime there was no burst to lose, so bad data goes unreported.
  if (skillTime > 0) platform::Log::Warning("GenMultiBlast of " + Object().Path() + ": " + problem + "; no burst");
  return false;
}

void MarrakMultiBlast::SpawnBlast() {
  platform::SceneObject* point = blastPositions[static_cast<size_t>(currentIndex)].Get();
  // A missing point uses up its turn and its share of skillTime; the burst goes on with the next
  // one.
  if (!point) {
    platform::Log::Warning("GenMultiBlast of " + Object().Path() + ": spawn point " + std::to_string(currentIndex) +
                           " is missing");
    return;
  }
  platform::SceneObject* blast = platform::Spawn(blastObj, point->transform.Position(), point->transform.Rotation());
  if (auto* helper = GetComponent<SkillHelper>()) helper->Track(blast);
}

}  // namespace game
