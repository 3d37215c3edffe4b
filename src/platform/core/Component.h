// A part of a scene object. Scripts and the runtime's own parts (bodies, renderers, widgets)
// are components; the world calls the hooks below at the moments of the frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace platform {

class SceneObject;
class Transform;
class Collider2D;
class World;
struct RoutineEntry;
struct ClassDesc;

class Component : public Handled {
 public:
  Component() = default;
  ~Component() override = default;

  SceneObject& Object() const { return *object_; }
  Transform& GetTransform() const;
  World& GetWorld() const;
  const ClassDesc* Class() const { return class_; }
  const std::string& ClassName() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // Hooks, empty by default. A derived class's hook replaces its base's.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnFirstFrame() {}
  virtual void OnFrame() {}
  virtual void OnTriggerEnter(Collider2D&) {}
  virtual void OnTriggerLeave(Collider2D&) {}
  virtual void OnLeaveView() {}
  virtual void OnDestroyed() {}
  virtual void OnApplicationQuit() {}
  // The page is hidden or the app sent to the background: it may be closed from here on without
  // another word, so keep what must not be lost. Play may also go on afterwards.
  virtual void OnApplicationBackground() {}
  virtual void OnApplicationFocus(bool) {}  // the window gained or lost focus

  // Runtime components hook themselves into their system here (right after construction,
  // before fields are read) and out in OnDetach (just before being freed).
  virtual void OnAttach() {}
  virtual void OnDetach() {}

 private:
  friend class World;
  friend class SceneObject;
  // The flags first: they fit beside the handle, in the same cache line as the object's address.
  bool enabled_ = true;
  bool created_ = false;       // OnCreate has run
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool firstFrameDone_ = false;
  SceneObject* object_ = nullptr;
  const ClassDesc* class_ = nullptr;
  // Places in the world's lists, so that freeing costs no search (-1: not in that list).
  int64_t slot_ = -1;        // every component, creation order
  int64_t frameSlot_ = -1;   // those whose class overrides OnFrame
  int64_t pendingSlot_ = -1; // those still waiting for their first frame
  std::vector<RoutineEntry*> routines_;  // those it owns (scripts), so stopping them is no search
};

}  // namespace platform
