// Routine control for scripts.
#include "platform/core/Script.h"

#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace platform {

// Starts and stops routines on behalf of one script, while the world schedules them. Both ways to
// start require the object to be active in the hierarchy; a refused start is logged and returns
// normally.
Script::~Script() = default;

void Script::StartRoutine(const std::string& name) {
  const RoutineDesc* r = Class() ? Class()->FindRoutine(name) : nullptr;
  if (!r) {
    Log::Error("routine \"" + name + "\" is not registered on " + ClassName() + " of " + Object().Path());
    return;
  }
  if (!Object().ActiveInHierarchy()) {
    Log::Warning("routine \"" + name + "\" not started: " + Object().Path() + " is inactive");
    return;
  }
  // The coroutine is created suspended, so none of its body has run yet when it is handed to the
  // world.
  GetWorld().StartRoutine(*this, r->start(this), name);
}

void Script::StartRoutine(Routine routine) {
  if (!Object().ActiveInHierarchy()) {
    Log::Warning("routine not started: " + Object().Path() + " is inactive");
    // The routine parameter still owns the coroutine, so returning destroys it before any of its
    // body runs.
    return;
  }
  GetWorld().StartRoutine(*this, std::move(routine));
}

void Script::StopRoutine(const std::string& name) { GetWorld().StopRoutines(*this, name); }
void Script::StopAllRoutines() { GetWorld().StopRoutines(*this); }

}  // namespace platform
