// A game class attached to a scene object: a component that can run timed routines.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

namespace platform {

class Script : public Component {
 public:
  ~Script() override;

  // Starts a routine registered under this name; an unknown name is logged, not a crash.
  void StartRoutine(const std::string& name);
  void StartRoutine(Routine routine);
  void StopRoutine(const std::string& name);  // only those started by that name
  void StopAllRoutines();

  template <class T> T* GetComponent() const { return Object().GetComponent<T>(); }
  SceneObject& GetObject() const { return Object(); }
};

}  // namespace platform
