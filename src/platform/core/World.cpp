// Object ownership, lifecycle hooks and the order of the frame.
#include "platform/core/World.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/core/Assert.h"
#include "platform/core/Log.h"
#include "platform/core/Script.h"

namespace platform {

namespace {
World* g_current = nullptr;
std::atomic<uint64_t> g_endOfFrameWaits{0};
}  // namespace

void World::NoteEndOfFrameWait() { g_endOfFrameWaits.fetch_add(1, std::memory_order_relaxed); }

struct RoutineEntry {
  Ref<Script> owner;
  Routine::Handle handle;
  std::string name;
  bool running = false;
  bool finished = false;  // done, or stopped: the frame is destroyed when not running
  // The wait it is suspended at, copied from its promise as it suspends (waits begin only while it
  // runs), so the passes can skip a waiting routine without reading its coroutine's frame.
  WaitKind wait = WaitKind::None;
  double until = 0;
  uint64_t startFrame = 0;
};

World::World() { MakeCurrent(); }

World::~World() {
  for (auto& r : routines_)
    if (r->handle) r->handle.destroy();
  routines_.clear();
  // Parts leaving now must see that nothing stays: no reports to objects that are going too.
  for (auto& o : objects_)
    if (o) o->destroyed_ = true;
  for (Component* c : components_)
    if (c) c->OnDetach();
  components_.clear();
  objects_.clear();
  systems_.clear();
  if (g_current == this) g_current = nullptr;
}

World& World::Current() {
  STRIKEBAR_ASSERT(g_current, "World::Current() with no world: make one (or MakeCurrent) first");
  return *g_current;
}
World* World::CurrentOrNull() { return g_current; }
void World::MakeCurrent() { g_current = this; }

// ---------------------------------------------------------------- objects

SceneObject* World::CreateObject(const std::string& name, SceneObject* parent) {
  STRIKEBAR_ASSERT(!parent || &parent->GetWorld() == this, "CreateObject under a parent of another world");
  objects_.emplace_back(arena_.Make<SceneObject>(SceneObject::ALIGN, *this, name));
  SceneObject* o = objects_.back().get();
  o->slot_ = static_cast<int64_t>(objects_.size()) - 1;
  if (parent) {
    o->parent_ = parent;
    parent->children_.push_back(o);
    o->transform.ParentChanged();
    o->constructing_ = parent->constructing_;
  }
  return o;
}

Component* World::AddComponent(SceneObject& object, const ClassDesc& cls) {
  STRIKEBAR_ASSERT(&object.GetWorld() == this, "AddComponent to an object of another world");
  if (!cls.create) {
    Log::Error("cannot add " + cls.name + " to " + object.Path() + ": the class is abstract");
    return nullptr;
  }
  // Beside its object and the object's other parts when it fits in the arena's chunk, on a cache
  // line's start as the object is, so that its fields fall into lines the same way every time.
  void* where = cls.construct ? arena_.Allocate(cls.size, std::max(cls.align, SceneObject::ALIGN)) : nullptr;
  if (where) {
    Component* made = cls.construct(where);
    ObjectArena::Adopt(*made, cls.size);
    object.components_.emplace_back(made);
  } else {
    object.components_.push_back(cls.create());
  }
  Component* c = object.components_.back().get();
  c->object_ = &object;
  c->class_ = &cls;
  c->slot_ = static_cast<int64_t>(components_.size());
  components_.push_back(c);
  if (cls.overridesOnFrame) {
    c->frameSlot_ = static_cast<int64_t>(frameComponents_.size());
    frameComponents_.push_back(c);
  }
  if (cls.overridesOnFrame || cls.overridesOnFirstFrame) {
    c->pendingSlot_ = static_cast<int64_t>(pendingFirstFrames_.size());
    pendingFirstFrames_.push_back(c);
  } else {
    c->firstFrameDone_ = true;  // nothing to call
  }
  c->OnAttach();
  if (!object.constructing_ && !object.destroyed_ && object.ActiveInHierarchy()) RunCreateAndEnable(*c);
  return c;
}

void World::ForEachInTree(SceneObject& root, const std::function<void(SceneObject&)>& f) {
  f(root);
  // Copied after f has run on the root, so children added by that call are still visited.
  std::vector<SceneObject*> kids = root.children_;  // a hook may reparent
  for (SceneObject* k : kids) ForEachInTree(*k, f);
}

void World::BeginConstruction(SceneObject* object) {
  STRIKEBAR_ASSERT(object && &object->GetWorld() == this, "BeginConstruction needs an object of this world");
  object->constructing_ = true;
}

void World::FinishConstruction(SceneObject* root) {
  STRIKEBAR_ASSERT(root && &root->GetWorld() == this, "FinishConstruction needs an object of this world");
  ForEachInTree(*root, [](SceneObject& o) { o.constructing_ = false; });
  if (root->ActiveInHierarchy()) OnActivated(*root);
}

void World::RunCreateAndEnable(Component& c) {
  // OnCreate can lead to DestroyAllForLoad, which frees at once; this reference then tells that
  // the component is gone.
  Ref<Component> alive(&c);
  if (!c.created_) {
    // Set before the hook, so a nested call during OnCreate does not create it twice.
    c.created_ = true;
    c.OnCreate();
    if (!alive) return;
  }
  // The creation hook may have disabled it or deactivated its object.
  if (c.enabled_ && !c.enableCalled_ && c.object_->ActiveInHierarchy()) {
    c.enableCalled_ = true;
    c.OnEnable();
  }
}

void World::RunDisable(Component& c) {
  // OnDisable is paired with an earlier OnEnable: a component that never got one, or was already
  // disabled, is left alone.
  if (!c.enableCalled_) return;
  c.enableCalled_ = false;
  c.OnDisable();
}

void World::OnActivated(SceneObject& object) {
  ForEachInTree(object, [this](SceneObject& o) {
    if (!o.ActiveInHierarchy() || o.destroyed_) return;
    // Hooks may add or free components, so the loop runs over a list of references rather than the
    // live one.
    std::vector<Ref<Component>> comps;
    for (auto& c : o.components_) comps.emplace_back(c.get());
    for (auto& r : comps)
      if (Component* c = r.Get()) RunCreateAndEnable(*c);
  });
}

void World::OnDeactivated(SceneObject& object) {
  ForEachInTree(object, [this](SceneObject& o) {
    std::vector<Ref<Component>> comps;
    for (auto& c : o.components_) comps.emplace_back(c.get());
    for (auto& r : comps) {
      Component* c = r.Get();
      if (!c) continue;
      RunDisable(*c);
      // Routines end here rather than pause: activating the object again does not resume them.
      if (auto* s = dynamic_cast<Script*>(c)) StopRoutines(*s);
    }
  });
}

void World::Destroy(SceneObject* object, float delay) {
  if (!object || object->destroyed_) return;
  STRIKEBAR_ASSERT(&object->GetWorld() == this, "Destroy of an object of another world");
  if (delay > 0) {
    delayedDestroys_.push_back({object->GetRef(), time_.now + delay});
    return;
  }
  ForEachInTree(*object, [](SceneObject& o) { o.destroyed_ = true; });
  doomed_.push_back(object->GetRef());
}

void World::DontDestroyOnLoad(SceneObject* object) {
  if (!object) return;
  STRIKEBAR_ASSERT(&object->GetWorld() == this, "DontDestroyOnLoad of an object of another world");
  object->Root()->persistent_ = true;
}

bool World::IsPersistent(const SceneObject* object) const {
  STRIKEBAR_ASSERT(object, "IsPersistent of no object");
  const SceneObject* o = object;
  while (o->parent_) o = o->parent_;
  return o->persistent_;
}

void World::DestroyAllForLoad() {
  for (auto& o : objects_)
    if (o && !o->parent_ && !o->persistent_ && !o->destroyed_) Destroy(o.get());
  ProcessDestroyed();
}

SceneObject* World::Find(const std::string& nameOrPath) const {
  size_t slash = nameOrPath.find('/');
  std::string first = nameOrPath.substr(0, slash);
  for (auto& o : objects_) {
    if (!o || o->destroyed_ || !o->ActiveInHierarchy()) continue;
    if (slash == std::string::npos) {
      if (o->name == nameOrPath) return o.get();
    } else if (!o->parent_ && o->name == first) {
      SceneObject* found = o->FindChild(nameOrPath.substr(slash + 1));
      if (found && found->ActiveInHierarchy()) return found;
    }
  }
  return nullptr;
}

SceneObject* World::FindWithTag(const std::string& tag) const {
  for (auto& o : objects_)
    if (o && !o->destroyed_ && o->tag == tag && o->ActiveInHierarchy()) return o.get();
  return nullptr;
}

std::vector<SceneObject*> World::FindAllWithTag(const std::string& tag) const {
  std::vector<SceneObject*> out;
  for (auto& o : objects_)
    if (o && !o->destroyed_ && o->tag == tag && o->ActiveInHierarchy()) out.push_back(o.get());
  return out;
}

std::vector<SceneObject*> World::Roots() const {
  std::vector<SceneObject*> out;
  for (auto& o : objects_)
    if (o && !o->parent_) out.push_back(o.get());
  return out;
}

// ---------------------------------------------------------------- the frame

// The frame, phase by phase (docs/architecture.md, "The frame"); each phase is one call below.
void World::Step(float realDelta) {
  STRIKEBAR_ASSERT(std::isfinite(realDelta) && realDelta >= 0, "World::Step with a negative or non-finite step");
  MakeCurrent();
  AdvanceClock(realDelta);
  RunInput();
  RunFirstFrames();
  RunPhysics();
  RunOnFrame();
  RunRoutines(false);
  RunAnimation();
  RunLooks();
  RunVisibility();
  RunDraw();
  RunEndOfFrame();
}

void World::AdvanceClock(float realDelta) {
  time_.frame += 1;
  time_.realDelta = realDelta;
  // A real step of 0.02 at scale 0.5 gives 0.01. A scale set later in the frame affects delta only
  // from the next frame on.
  time_.delta = realDelta * time_.scale;
  time_.now += time_.delta;
  time_.realNow += realDelta;
}

void World::RunInput() {
  for (auto& s : systems_) s->BeginFrame(*this);
}

void World::RunAnimation() {
  // Still called at time scale 0, with a step of 0, whereas physics is skipped then.
  for (auto& s : systems_) s->Animate(*this, time_.delta);
}

void World::RunLooks() {
  for (auto& s : systems_) s->UpdateLooks(*this);
}

void World::RunVisibility() {
  for (auto& s : systems_) s->CheckVisibility(*this);
}

void World::RunDraw() {
  for (auto& s : systems_) s->Draw(*this);
}

void World::RunFirstFrames() {
  size_t n = pendingFirstFrames_.size();  // scripts created during this phase wait for the next frame
  for (size_t i = 0; i < n; ++i) {
    Component* c = pendingFirstFrames_[i];
    if (!c || c->firstFrameDone_ || !c->enableCalled_ || !c->IsActiveAndEnabled()) continue;
    c->firstFrameDone_ = true;
    c->OnFirstFrame();
  }
  // Those still waiting (inactive, disabled) keep their order for a later frame.
  size_t kept = 0;
  for (Component* c : pendingFirstFrames_) {
    if (!c || c->firstFrameDone_) {
      // Tells FreeObject that the component is no longer in this list.
      if (c) c->pendingSlot_ = -1;
      continue;
    }
    // The stored place must move with the entry, since FreeObject uses it as an index.
    c->pendingSlot_ = static_cast<int64_t>(kept);
    pendingFirstFrames_[kept++] = c;
  }
  pendingFirstFrames_.resize(kept);
}

void World::RunPhysics() {
  if (time_.scale <= 0) return;
  // The remainder carries over: from empty, a delta of 0.05 at a step of 0.02 runs two steps and
  // leaves 0.01 for the next frame.
  physicsAccumulator_ += time_.delta;
  // A long stall must not turn into a burst of steps; eight steps cover the 1/20 s cap.
  int budget = 8;
  const float step = time_.fixedStep;
  // The small tolerance keeps rounding from holding back a step that is due.
  while (physicsAccumulator_ + 1e-9 >= step && budget-- > 0) {
    physicsAccumulator_ -= step;
    for (auto& s : systems_) s->FixedStep(*this, step);
  }
  // With the budget spent, the rest is dropped: a delta of 0.5 runs eight steps of 0.02 and
  // discards 0.34.
  if (budget <= 0) physicsAccumulator_ = 0;
}

void World::RunOnFrame() {
  size_t n = frameComponents_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = frameComponents_[i];
    // A component added after RunFirstFrames, say during physics, waits here until it has had its
    // first frame.
    if (!c || !c->firstFrameDone_ || !c->IsActiveAndEnabled()) continue;
    c->OnFrame();
  }
}

// Disabled components are told too, provided they were created; ApplicationFocus also requires
// them to be active and enabled.
void World::ApplicationQuit() {
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = components_[i]; c && c->created_) c->OnApplicationQuit();
}

void World::ApplicationBackground() {
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = components_[i]; c && c->created_) c->OnApplicationBackground();
}

void World::ApplicationFocus(bool focused) {
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = components_[i]; c && c->IsActiveAndEnabled() && c->created_) c->OnApplicationFocus(focused);
}

// ---------------------------------------------------------------- routines

void World::StartRoutine(Script& owner, Routine routine, const std::string& name) {
  if (!routine.Valid()) return;
  STRIKEBAR_ASSERT(&owner.GetWorld() == this, "StartRoutine for a script of another world");
  auto e = std::make_unique<RoutineEntry>();
  e->owner = Ref<Script>(&owner);
  e->handle = routine.Release();
  e->name = name;
  RoutineEntry* raw = e.get();
  routines_.push_back(std::move(e));
  static_cast<Component&>(owner).routines_.push_back(raw);
  Resume(*raw);  // runs at once up to its first wait
}

void World::Resume(RoutineEntry& e) {
  e.running = true;
  e.handle.promise().wait = WaitKind::None;
  e.handle.resume();
  e.running = false;
  if (e.handle.done()) e.finished = true;
  if (e.finished) {
    e.handle.destroy();
    e.handle = {};
    e.wait = WaitKind::None;
    ++routinesOver_;
    return;
  }
  const auto& p = e.handle.promise();
  e.wait = p.wait;
  e.until = p.until;
  e.startFrame = p.startFrame;
}

void World::StopRoutines(Script& owner, const std::string& name) {
  for (RoutineEntry* e : static_cast<Component&>(owner).routines_) {
    if (e->finished || e->owner.Get() != &owner) continue;
    if (!name.empty() && e->name != name) continue;
    e->finished = true;
    if (!e->running && e->handle) {
      e->handle.destroy();
      e->handle = {};
      ++routinesOver_;
    }
  }
}

size_t World::RoutineCount() const {
  size_t n = 0;
  for (auto& e : routines_)
    if (!e->finished) ++n;
  return n;
}

bool World::RoutineReady(const RoutineEntry& e, bool endOfFrame) const {
  switch (e.wait) {
    case WaitKind::EndOfFrame: return endOfFrame;
    case WaitKind::NextFrame: return !endOfFrame && time_.frame > e.startFrame;
    case WaitKind::Seconds:
      // Nothing timed ends while time stands still.
      return !endOfFrame && time_.scale > 0 && time_.frame > e.startFrame && time_.now + 1e-9 >= e.until;
    case WaitKind::RealSeconds:
      return !endOfFrame && time_.frame > e.startFrame && time_.realNow + 1e-9 >= e.until;
    case WaitKind::None: return false;
  }
  return false;
}

void World::RunRoutines(bool endOfFrame) {
  size_t n = routines_.size();  // routines started during this pass wait for the next one
  for (size_t i = 0; i < n; ++i) {
    RoutineEntry& e = *routines_[i];
    if (e.finished || e.running || !e.handle) continue;
    Script* owner = e.owner.Get();
    if (!owner) {
      e.finished = true;
      e.handle.destroy();
      e.handle = {};
      ++routinesOver_;
      continue;
    }
    if (RoutineReady(e, endOfFrame)) Resume(e);
  }
}

// ---------------------------------------------------------------- end of frame

void World::RunEndOfFrame() {
  // Only a routine that waits for the end of a frame can go on now, and each such wait is counted
  // as it begins: with none begun since the last pass, the pass would find nothing (every other
  // wait ends in the frame's own pass, which also clears routines of owners gone).
  uint64_t waits = g_endOfFrameWaits.load(std::memory_order_relaxed);
  if (waits != endOfFrameWaitsSeen_) {
    endOfFrameWaitsSeen_ = waits;  // waits begun during the pass are for the next one
    RunRoutines(true);
  }
  for (auto& d : delayedDestroys_)
    if (SceneObject* o = d.object.Get(); o && time_.now + 1e-9 >= d.at) Destroy(o);
  delayedDestroys_.erase(std::remove_if(delayedDestroys_.begin(), delayedDestroys_.end(),
                                        [this](const Delayed& d) { return !d.object || time_.now + 1e-9 >= d.at; }),
                         delayedDestroys_.end());
  ProcessDestroyed();
  for (auto& s : systems_) s->EndOfFrame(*this);
  Compact();
}

void World::ProcessDestroyed() {
  // Destruction hooks may destroy more; a few rounds settle any sane chain.
  // Only the objects marked this frame are visited, never the whole world, and in creation order.
  for (int round = 0; round < 16 && !doomed_.empty(); ++round) {
    std::vector<SceneObject*> doomed;
    for (const Ref<SceneObject>& r : doomed_)
      if (SceneObject* o = r.Get(); o && o->destroyed_ && (!o->parent_ || !o->parent_->destroyed_)) doomed.push_back(o);
    doomed_.clear();  // hooks below may mark more: the next round takes them
    std::sort(doomed.begin(), doomed.end(), [](SceneObject* a, SceneObject* b) { return a->slot_ < b->slot_; });
    for (SceneObject* o : doomed)
      ForEachInTree(*o, [this](SceneObject& x) {
        for (auto& c : x.components_) {
          RunDisable(*c);
          if (!c->routines_.empty()) StopRoutines(static_cast<Script&>(*c));  // only scripts own routines
        }
      });
    for (SceneObject* o : doomed)
      ForEachInTree(*o, [](SceneObject& x) {
        for (auto& c : x.components_)
          if (c->created_) c->OnDestroyed();
      });
    for (SceneObject* o : doomed) FreeObject(o);
  }
  // The lists close up once a quarter of the objects are holes: a sweep renumbers everything
  // after the first hole, a write into every object and component, and a busy world frees some
  // every frame. The passes skip holes meanwhile, in the same order.
  if (freedObjects_ > 0 && freedObjects_ * 4 >= objects_.size()) {
    freedObjects_ = 0;
    SweepFreed();
  }
}

namespace {
// Drops the holes freed objects left, keeping creation order, and renumbers the places.
template <class T, class Slot>
void Sweep(std::vector<T>& list, Slot slotOf) {
  // Closes gaps in place: [a, null, c] becomes [a, c], with c renumbered from 2 to 1.
  size_t kept = 0;
  for (auto& item : list) {
    if (!item) continue;
    // Written before the move, which leaves an owning pointer empty.
    slotOf(*item) = static_cast<int64_t>(kept);
    if (&list[kept] != &item) list[kept] = std::move(item);
    ++kept;
  }
  list.resize(kept);
}
}  // namespace

void World::SweepFreed() {
  Sweep(objects_, [](SceneObject& o) -> int64_t& { return o.slot_; });
  Sweep(components_, [](Component& c) -> int64_t& { return c.slot_; });
  Sweep(frameComponents_, [](Component& c) -> int64_t& { return c.frameSlot_; });
  Sweep(pendingFirstFrames_, [](Component& c) -> int64_t& { return c.pendingSlot_; });
}

void World::FreeObject(SceneObject* object, bool unlinkFromParent) {
  // The children go with it: their parent's list is dropped whole, not searched child by child.
  std::vector<SceneObject*> kids;
  kids.swap(object->children_);
  for (SceneObject* k : kids) FreeObject(k, false);
  if (object->parent_ && unlinkFromParent) {
    auto& sib = object->parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), object), sib.end());
  }
  for (auto& c : object->components_) {
    c->OnDetach();
    if (c->slot_ >= 0) components_[static_cast<size_t>(c->slot_)] = nullptr;
    if (c->frameSlot_ >= 0) frameComponents_[static_cast<size_t>(c->frameSlot_)] = nullptr;
    if (c->pendingSlot_ >= 0) pendingFirstFrames_[static_cast<size_t>(c->pendingSlot_)] = nullptr;
  }
  if (object->slot_ >= 0) {
    objects_[static_cast<size_t>(object->slot_)].reset();
    ++freedObjects_;
  }
}

// Routines that are over close up once they are a quarter of the list, as the other lists do:
// each close-up reads every entry, and a busy world ends some every frame. The passes skip them
// meanwhile, in the same order.
void World::Compact() {
  if (routinesOver_ == 0 || routinesOver_ * 4 < routines_.size()) return;
  routinesOver_ = 0;
  auto over = [](const RoutineEntry& e) { return e.finished && !e.running && !e.handle; };
  bool any = false;
  for (auto& e : routines_) {
    if (!over(*e)) continue;
    any = true;
    if (Script* owner = e->owner.Get()) {  // a freed owner took its list with it
      auto& list = static_cast<Component*>(owner)->routines_;
      list.erase(std::remove(list.begin(), list.end(), e.get()), list.end());
    }
  }
  if (any) routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [&](auto& e) { return over(*e); }),
                           routines_.end());
}

}  // namespace platform
