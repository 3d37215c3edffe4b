// Hierarchy, activation and named messages of scene objects.
#include "platform/core/SceneObject.h"

#include <algorithm>

#include "platform/core/Assert.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace platform {

// Keeps an object's parent links, active flag and transform in step, and tells the world when its
// effective activity flips. Parent and child point at each other with raw pointers, so SetParent
// edits both sides before the transform hears of it. FindChild and Path walk those links, while
// SendMessage goes through the components' class descriptions.
SceneObject::SceneObject(World& world, std::string n) : name(std::move(n)), world_(world) {}
SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Sampled before the flag changes: under an inactive parent the flag flips but the effective
  // state does not, and the world is not told.
  bool wasActive = ActiveInHierarchy();
  activeSelf_ = active;
  if (constructing_ || destroyed_) return;
  bool nowActive = ActiveInHierarchy();
  if (!wasActive && nowActive) world_.OnActivated(*this);
  if (wasActive && !nowActive) world_.OnDeactivated(*this);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPosition) {
  if (parent == parent_ || parent == this) return;
  STRIKEBAR_ASSERT(!parent || &parent->world_ == &world_, "SetParent to an object of another world");
  for (SceneObject* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // Read the world pose while the old parent still applies; after the relink these getters would
  // answer through the new one.
  Vec3 pos = transform.Position();
  Quat rot = transform.Rotation();
  Vec3 scale = transform.LossyScale();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  // Must follow the assignment above, since it caches the transform of whatever Parent() returns
  // now.
  transform.ParentChanged();
  if (keepWorldPosition) {
    transform.SetPosition(pos);
    transform.SetRotation(rot);
    Vec3 ps = parent_ ? parent_->transform.LossyScale() : Vec3{1, 1, 1};
    // World scale 2 under a parent scale of 4 gives local 0.5. An axis where the parent's scale is
    // 0 cannot be divided, so it takes the world value.
    transform.SetLocalScale({ps.x ? scale.x / ps.x : scale.x, ps.y ? scale.y / ps.y : scale.y,
                             ps.z ? scale.z / ps.z : scale.z});
  }
  transform.SetLocalPosition(transform.LocalPosition());  // bump the version
}

SceneObject* SceneObject::Root() {
  SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

SceneObject* SceneObject::FindChild(const std::string& path) const {
  const SceneObject* cur = this;
  size_t start = 0;
  // The bound includes path.size(), so "Arm/" takes a last step with an empty part and still
  // yields Arm; an empty path yields this object.
  while (cur && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const SceneObject* next = nullptr;
    if (part.empty() || part == ".") next = cur;
    else if (part == "..") next = cur->parent_;
    else
      for (SceneObject* c : cur->children_)
        if (c->name == part && !c->destroyed_) { next = c; break; }
    cur = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<SceneObject*>(cur);
}

std::string SceneObject::Path() const {
  return parent_ ? parent_->Path() + "/" + name : name;
}

int SceneObject::SendMessage(const std::string& opName, const Value& arg) {
  ArgKind kind = KindOf(arg);
  // Snapshot by handle: a receiver may add or remove components of this object.
  std::vector<Ref<Component>> receivers;
  for (auto& c : components_)
    if (c->Class() && c->Class()->FindOperation(opName, kind)) receivers.emplace_back(c.get());
  int delivered = 0;
  for (auto& r : receivers) {
    // An earlier receiver may have destroyed this one, so it is neither called nor counted.
    Component* c = r.Get();
    if (!c) continue;
    c->Class()->FindOperation(opName, kind)->call(c, arg);
    ++delivered;
  }
  return delivered;
}

}  // namespace platform
