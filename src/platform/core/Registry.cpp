// Class lookups and calls by name.
#include "platform/core/Registry.h"

#include "platform/core/Component.h"
#include "platform/core/Script.h"

namespace platform {

// Resolves fields, operations and routines by name on class descriptions, and calls operations on
// live components. The lookups in a class walk its base chain from the most derived class up, and
// the first match ends the walk. Invoke builds on them in three steps: exact argument kind, then a
// convertible overload, then a routine of that name.
const FieldDesc* ClassDesc::FindField(const std::string& n) const {
  for (const ClassDesc* c = this; c; c = c->base)
    for (auto& f : c->fields)
      if (f.name == n) return &f;
  return nullptr;
}

const OperationDesc* ClassDesc::FindOperation(const std::string& n) const {
  for (const ClassDesc* c = this; c; c = c->base)
    for (auto& o : c->operations)
      if (o.name == n) return &o;
  return nullptr;
}

// The kind is part of the match, so a base overload of the wanted kind is found even when a
// derived class has the same name with another kind.
const OperationDesc* ClassDesc::FindOperation(const std::string& n, ArgKind kind) const {
  for (const ClassDesc* c = this; c; c = c->base)
    for (auto& o : c->operations)
      if (o.name == n && o.kind == kind) return &o;
  return nullptr;
}

const RoutineDesc* ClassDesc::FindRoutine(const std::string& n) const {
  for (const ClassDesc* c = this; c; c = c->base)
    for (auto& r : c->routines)
      if (r.name == n) return &r;
  return nullptr;
}

bool ClassDesc::IsA(const ClassDesc* other) const {
  for (const ClassDesc* c = this; c; c = c->base)
    if (c == other) return true;
  return false;
}

Registry& Registry::Global() {
  static Registry registry;
  return registry;
}

const ClassDesc* Registry::Find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

const ClassDesc* Registry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> Registry::Names() const {
  std::vector<std::string> out;
  for (auto& c : classes_) out.push_back(c->name);
  return out;
}

bool Registry::Invoke(Component& target, const std::string& operation, const Value& arg) {
  const ClassDesc* cls = target.Class();
  if (!cls) return false;
  // Prefer an exact match of the argument kind, then any overload the argument converts to.
  if (const OperationDesc* op = cls->FindOperation(operation, KindOf(arg))) {
    op->call(&target, arg);
    return true;
  }
  for (const ClassDesc* c = cls; c; c = c->base)
    for (auto& op : c->operations) {
      // A fresh value per candidate, so a failed conversion leaves nothing behind for the next
      // one. Candidates come derived class first, then in order of registration, and the first
      // that converts is called, with no search for a closer fit.
      Value converted;
      if (op.name == operation && ConvertValue(arg, op.kind, converted)) {
        op.call(&target, converted);
        return true;
      }
    }
  // Animation events and buttons may name a routine; with no argument it is started by name.
  if (KindOf(arg) == ArgKind::None || KindOf(arg) == ArgKind::String)
    if (cls->FindRoutine(operation))
      if (auto* script = dynamic_cast<Script*>(&target)) {
        // The argument is dropped here, and true means the routine was found: on an inactive
        // object StartRoutine logs a warning and starts nothing.
        script->StartRoutine(operation);
        return true;
      }
  return false;
}

}  // namespace platform
