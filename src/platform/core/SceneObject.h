// An entity of the running scene: name, tag, layer, active flag, parent and children,
// transform and components. Owned by the world; reach it across frames through Ref.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Value.h"

namespace platform {

class World;

class SceneObject : public Handled {
  // First, beside the handle: what the frame's passes ask of every object (is it active, is it
  // going, its parent and children), in the cache line before its transform's hot values.
  bool activeSelf_ = true;
  bool destroyed_ = false;
  bool persistent_ = false;    // survives scene loads (roots only)
  bool constructing_ = false;  // being built by a loader: hooks wait until it is finished
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;

 public:
  // Made on a cache line's start by the world, as its components are (see World::CreateObject).
  static constexpr size_t ALIGN = 64;

  SceneObject(World& world, std::string name);
  ~SceneObject() override;

  Transform transform{*this};
  std::string name;
  std::string tag = "Untagged";
  std::string layer = "Default";

  World& GetWorld() const { return world_; }
  Ref<SceneObject> GetRef() { return Ref<SceneObject>(this); }

  bool ActiveSelf() const { return activeSelf_; }
  // Inline: every pass of the frame asks it of every object it visits.
  bool ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
      if (!o->activeSelf_) return false;
    return true;
  }
  void SetActive(bool active);
  bool IsDestroyed() const { return destroyed_; }  // marked; freed at the end of the frame

  SceneObject* Parent() const { return parent_; }
  const std::vector<SceneObject*>& Children() const { return children_; }
  void SetParent(SceneObject* parent, bool keepWorldPosition = true);
  SceneObject* Root();
  // "Arm/Hand" relative to this object; nullptr when missing.
  SceneObject* FindChild(const std::string& path) const;
  std::string Path() const;  // "Root/Arm/Hand"

  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T> T* AddComponent();
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Calls the operation `name` taking exactly this argument kind on every component here.
  // Returns how many received it.
  int SendMessage(const std::string& name, const Value& arg = {});

 private:
  friend class World;
  friend class Component;
  World& world_;
  int64_t slot_ = -1;  // in the world's object list
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* SceneObject::GetComponent() const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !ActiveInHierarchy()) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (SceneObject* c : children_)
    if (T* t = c->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !ActiveInHierarchy()) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (SceneObject* c : children_)
    for (T* t : c->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

}  // namespace platform

#include "platform/core/World.h"

namespace platform {
template <class T>
T* SceneObject::AddComponent() {
  return world_.AddComponent<T>(*this);
}
}  // namespace platform
