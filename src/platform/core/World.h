// The running world: owns every scene object, runs the phases of the frame, the routines and
// end-of-frame destruction. Scripts reach it through World::Current().
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Assert.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/ObjectArena.h"
#include "platform/core/Registry.h"
#include "platform/core/Routine.h"
#include "platform/core/System.h"
#include "platform/core/Time.h"

namespace platform {

class SceneObject;
class Script;
struct RoutineEntry;

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static World* CurrentOrNull();
  void MakeCurrent();
  // A routine somewhere began waiting for the end of a frame (counted across all worlds).
  static void NoteEndOfFrameWait();

  // --- objects ---
  SceneObject* CreateObject(const std::string& name, SceneObject* parent = nullptr);
  template <class T>
  T* AddComponent(SceneObject& object);
  Component* AddComponent(SceneObject& object, const ClassDesc& cls);
  // Marks for destruction at the end of this frame, or once `delay` scaled seconds have passed.
  void Destroy(SceneObject* object, float delay = 0);
  void DontDestroyOnLoad(SceneObject* object);
  bool IsPersistent(const SceneObject* object) const;
  // Marks every root that does not survive loads (a scene change); freed at once.
  void DestroyAllForLoad();

  // Builders (scene loader, spawns) create a tree with hooks held back, then finish it:
  // creation and enable hooks then run at once for the active part of the tree.
  void BeginConstruction(SceneObject* object);
  void FinishConstruction(SceneObject* root);

  SceneObject* Find(const std::string& nameOrPath) const;  // active objects only
  SceneObject* FindWithTag(const std::string& tag) const;
  std::vector<SceneObject*> FindAllWithTag(const std::string& tag) const;
  template <class T>
  T* FindObjectOfType() const;
  std::vector<SceneObject*> Roots() const;

  // --- the frame ---
  // One whole frame with this real step (its phases in order: docs/architecture.md, "The frame").
  void Step(float realDelta);
  TimeState& GetTime() { return time_; }
  const TimeState& GetTime() const { return time_; }
  void ApplicationQuit();  // OnApplicationQuit of every live component
  void ApplicationBackground();  // OnApplicationBackground of every live component
  void ApplicationFocus(bool focused);

  // --- systems ---
  template <class T>
  T* GetSystem() const;
  template <class T, class... Args>
  T* AddSystem(Args&&... args);

  // --- routines ---
  void StartRoutine(Script& owner, Routine routine, const std::string& name = {});
  void StopRoutines(Script& owner, const std::string& name = {});
  size_t RoutineCount() const;
  const ObjectArena& Arena() const { return arena_; }

  // --- used by SceneObject ---
  void OnActivated(SceneObject& object);
  void OnDeactivated(SceneObject& object);
  void RunCreateAndEnable(Component& c);
  void RunDisable(Component& c);

 private:
  void AdvanceClock(float realDelta);
  void RunInput();
  void RunFirstFrames();
  void RunPhysics();
  void RunOnFrame();
  void RunRoutines(bool endOfFrame);
  void RunAnimation();
  void RunLooks();
  void RunVisibility();
  void RunDraw();
  void RunEndOfFrame();
  void ProcessDestroyed();
  void FreeObject(SceneObject* object, bool unlinkFromParent = true);
  void Compact();
  void SweepFreed();
  void ForEachInTree(SceneObject& root, const std::function<void(SceneObject&)>& f);
  bool RoutineReady(const RoutineEntry& e, bool endOfFrame) const;
  void Resume(RoutineEntry& e);

  ObjectArena arena_;  // first: it outlives every object and component made in it
  std::vector<std::unique_ptr<SceneObject>> objects_;  // creation order; null once freed, until swept
  std::vector<Component*> components_;                // creation order; null once freed
  std::vector<Component*> frameComponents_;           // those with OnFrame, creation order
  std::vector<Component*> pendingFirstFrames_;        // not yet had their first frame
  struct Delayed {
    Ref<SceneObject> object;
    double at;
  };
  std::vector<Delayed> delayedDestroys_;
  std::vector<Ref<SceneObject>> doomed_;  // marked by Destroy since the last end of frame
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  std::vector<std::unique_ptr<System>> systems_;
  std::unordered_map<std::type_index, System*> systemsByType_;
  TimeState time_;
  double physicsAccumulator_ = 0;
  size_t freedObjects_ = 0;  // holes in objects_
  size_t routinesOver_ = 0;  // routines over (their frames gone) since the list last closed up
  uint64_t endOfFrameWaitsSeen_ = 0;  // the count of such waits when this world's last pass began
};

template <class T>
T* World::AddComponent(SceneObject& object) {
  const ClassDesc* cls = Registry::Global().Of<T>();
  STRIKEBAR_ASSERT(cls, std::string("component type ") + typeid(T).name() + " was never registered (Registry::Register)");
  if (!cls) cls = &Registry::Global().Register<T>(typeid(T).name());  // with checks off, as before
  return static_cast<T*>(AddComponent(object, *cls));
}

template <class T>
T* World::GetSystem() const {
  auto it = systemsByType_.find(typeid(T));
  return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
}

template <class T, class... Args>
T* World::AddSystem(Args&&... args) {
  auto sys = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = sys.get();
  systemsByType_[typeid(T)] = raw;
  systems_.push_back(std::move(sys));
  return raw;
}

}  // namespace platform

#include "platform/core/SceneObject.h"

namespace platform {
template <class T>
T* World::FindObjectOfType() const {
  for (auto& o : objects_)
    if (o && !o->IsDestroyed() && o->ActiveInHierarchy())
      if (T* t = o->GetComponent<T>()) return t;
  return nullptr;
}
}  // namespace platform
