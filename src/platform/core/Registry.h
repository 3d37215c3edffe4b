// The class registry: every component class describes its designer fields, its operations
// (callable by name with no argument or one bool/int/float/string) and its routines once.
// Scene files, animation events, buttons and named messages reach classes only through it.
#pragma once

#include <functional>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Assert.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/Routine.h"
#include "platform/core/Value.h"

namespace platform {

class Component;

struct FieldDesc {
  std::string name;
  std::string typeName;
  std::function<void(Component*, const nlohmann::json&, LoadContext&)> read;
};

struct OperationDesc {
  std::string name;
  ArgKind kind = ArgKind::None;
  std::function<void(Component*, const Value&)> call;
};

struct RoutineDesc {
  std::string name;
  std::function<Routine(Component*)> start;
};

struct ClassDesc {
  std::string name;
  const ClassDesc* base = nullptr;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;  // empty for abstract classes
  // The same made in memory given by the caller (a world's arena), with the room it needs.
  Component* (*construct)(void* where) = nullptr;
  size_t size = 0, align = 0;
  std::vector<FieldDesc> fields;
  std::vector<OperationDesc> operations;
  std::vector<RoutineDesc> routines;
  // Whether the class overrides the per-frame hooks; the world calls them only for those.
  bool overridesOnFrame = true;
  bool overridesOnFirstFrame = true;

  // Lookups walk from this class up through its bases, so a derived description wins.
  const FieldDesc* FindField(const std::string& n) const;
  const OperationDesc* FindOperation(const std::string& n) const;
  const OperationDesc* FindOperation(const std::string& n, ArgKind kind) const;
  const RoutineDesc* FindRoutine(const std::string& n) const;
  bool IsA(const ClassDesc* other) const;
};

template <class T>
class ClassInfo {
 public:
  explicit ClassInfo(ClassDesc& d) : desc_(d) {}

  template <class B>
  void Base();

  template <class C, class F>
  void Field(const std::string& name, F C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    desc_.fields.push_back({name, FieldTraits<F>::Name(),
                            [member](Component* c, const nlohmann::json& j, LoadContext& ctx) {
                              FieldTraits<F>::Read(static_cast<T*>(c)->*member, j, ctx);
                            }});
  }

  template <class C>
  void Operation(const std::string& name, void (C::*fn)()) {
    Add(name, ArgKind::None, [fn](Component* c, const Value&) { (static_cast<T*>(c)->*fn)(); });
  }
  template <class C>
  void Operation(const std::string& name, void (C::*fn)(bool)) {
    Add(name, ArgKind::Bool, [fn](Component* c, const Value& v) { (static_cast<T*>(c)->*fn)(std::get<bool>(v)); });
  }
  template <class C>
  void Operation(const std::string& name, void (C::*fn)(int32_t)) {
    Add(name, ArgKind::Int, [fn](Component* c, const Value& v) { (static_cast<T*>(c)->*fn)(std::get<int32_t>(v)); });
  }
  template <class C>
  void Operation(const std::string& name, void (C::*fn)(float)) {
    Add(name, ArgKind::Float, [fn](Component* c, const Value& v) { (static_cast<T*>(c)->*fn)(std::get<float>(v)); });
  }
  template <class C>
  void Operation(const std::string& name, void (C::*fn)(const std::string&)) {
    Add(name, ArgKind::String,
        [fn](Component* c, const Value& v) { (static_cast<T*>(c)->*fn)(std::get<std::string>(v)); });
  }
  template <class C>
  void Operation(const std::string& name, void (C::*fn)(std::string)) {
    Add(name, ArgKind::String,
        [fn](Component* c, const Value& v) { (static_cast<T*>(c)->*fn)(std::get<std::string>(v)); });
  }

  template <class C>
  void Routine(const std::string& name, platform::Routine (C::*fn)()) {
    static_assert(std::is_base_of_v<C, T>);
    desc_.routines.push_back({name, [fn](Component* c) { return (static_cast<T*>(c)->*fn)(); }});
  }

 private:
  void Add(const std::string& name, ArgKind kind, std::function<void(Component*, const Value&)> f) {
    desc_.operations.push_back({name, kind, std::move(f)});
  }
  ClassDesc& desc_;
};

class Registry {
 public:
  static Registry& Global();

  // T::Describe(ClassInfo<T>&) is called once; registering a class twice is a no-op.
  template <class T>
  const ClassDesc& Register(const std::string& name);

  const ClassDesc* Find(const std::string& name) const;
  const ClassDesc* Find(std::type_index type) const;
  template <class T>
  const ClassDesc* Of() const { return Find(std::type_index(typeid(T))); }
  std::vector<std::string> Names() const;

  // Calls an operation by name, converting a loosely typed argument (data files) to the
  // operation's kind. Returns false when the class has no such operation or it cannot convert.
  static bool Invoke(Component& target, const std::string& operation, const Value& arg);

 private:
  std::vector<std::unique_ptr<ClassDesc>> classes_;
  std::unordered_map<std::string, ClassDesc*> byName_;
  std::unordered_map<std::type_index, ClassDesc*> byType_;
};

template <class T>
template <class B>
void ClassInfo<T>::Base() {
  static_assert(std::is_base_of_v<B, T>);
  desc_.base = Registry::Global().Of<B>();
  STRIKEBAR_ASSERT(desc_.base, "base class " + std::string(typeid(B).name()) + " of " + desc_.name +
                                   " must be registered before it");
}

template <class T>
const ClassDesc& Registry::Register(const std::string& name) {
  if (auto it = byType_.find(typeid(T)); it != byType_.end()) return *it->second;
  // Scene files name classes: two classes under one name would make one of them unreachable.
  STRIKEBAR_ASSERT(!byName_.count(name), "class name " + name + " is already registered for another class");
  auto desc = std::make_unique<ClassDesc>();
  desc->name = name;
  desc->type = typeid(T);
  if constexpr (!std::is_abstract_v<T>) {
    desc->create = [] { return std::unique_ptr<Component>(new T()); };
    desc->construct = [](void* where) -> Component* { return new (where) T(); };
    desc->size = sizeof(T);
    desc->align = alignof(T);
  }
  // A hook not overridden anywhere below Component still names Component's own.
  desc->overridesOnFrame = !std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>;
  desc->overridesOnFirstFrame = !std::is_same_v<decltype(&T::OnFirstFrame), void (Component::*)()>;
  ClassDesc* raw = desc.get();
  classes_.push_back(std::move(desc));
  byName_[name] = raw;
  byType_[typeid(T)] = raw;
  ClassInfo<T> info(*raw);
  if constexpr (requires { T::Describe(info); }) T::Describe(info);
  return *raw;
}

}  // namespace platform
