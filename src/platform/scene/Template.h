// An object template: a stored object tree (a JSON file under assets/templates/) that is
// spawned as copies at a position and rotation.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/FieldTraits.h"
#include "platform/core/Math.h"

namespace platform {

class SceneObject;

class Template {
 public:
  Template(std::string name, std::string file, nlohmann::json root)
      : name_(std::move(name)), file_(std::move(file)), root_(std::move(root)) {}
  const std::string& Name() const { return name_; }
  const std::string& File() const { return file_; }
  const nlohmann::json& Root() const { return root_; }

 private:
  std::string name_, file_;
  nlohmann::json root_;
};

// Copies the template into the current world. Creation and enable hooks of the copy have run
// when this returns. Returns nullptr (with a log line) for an empty reference.
SceneObject* Spawn(const TemplateRef& tpl, Vec3 position, Quat rotation = {}, SceneObject* parent = nullptr);
SceneObject* Spawn(const Template& tpl, Vec3 position, Quat rotation = {}, SceneObject* parent = nullptr);
// Copies the template at a reference point's world position and rotation, at the top level; a
// missing point spawns at the origin after a warning that names `who`.
SceneObject* SpawnAt(const TemplateRef& tpl, const SceneObject* point, const std::string& who);

}  // namespace platform
