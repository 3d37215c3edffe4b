// Object trees from JSON: objects, their transforms and components, template instances.
#include "platform/scene/TreeBuilder.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ContentError.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/scene/TemplateLibrary.h"

namespace platform {

namespace {
// Walks the JSON recursively, creating objects and filling in their transforms and components.
// References that readers pass to Defer wait until Resolve, when the whole tree exists. A
// "template" key starts an inner builder on the other file, which resolves its own references
// before the including object's keys are laid over the copy. path_ follows the walk so that Fail
// can name the spot, and the depth, object count and chain of included templates pass from builder
// to builder, so the limits hold across files.
const char* OBJECT_KEYS[] = {"name", "tag", "layer", "active", "position", "rotation", "scale",
                             "components", "children", "template", "comment"};
bool IsObjectKey(const std::string& k) {
  for (const char* o : OBJECT_KEYS)
    if (k == o) return true;
  return false;
}
}  // namespace

TreeBuilder::TreeBuilder(World& world, std::string file) : world_(world), file_(std::move(file)) {}

// Segments "children", "0", "scale" give "/children/0/scale"; at the root the path is empty.
std::string TreeBuilder::CurrentPath() const {
  std::string p;
  for (auto& s : path_) p += "/" + s;
  return p;
}

void TreeBuilder::Fail(const std::string& expected) { throw ContentError(file_, CurrentPath(), "expected " + expected); }

// The path is copied because the walk will have moved on by the time the reader runs.
void TreeBuilder::Defer(std::function<void()> resolve) {
  deferred_.push_back({path_, std::move(resolve)});
}

// Inside a template the path starts below its root. In a scene the first segment names a root:
// "Bar/Door/Lock" looks for "Door/Lock" under "Bar". Roots may share a name, so the search goes on
// to the next one when the rest of the path is not found.
SceneObject* TreeBuilder::ResolveObject(const std::string& path) {
  SceneObject* found = nullptr;
  if (templateRoot_) {
    found = templateRoot_->FindChild(path);
  } else {
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (SceneObject* r : sceneRoots_)
      if (r->name == first) {
        found = slash == std::string::npos ? r : r->FindChild(path.substr(slash + 1));
        if (found) break;
      }
  }
  if (!found) Fail("a path to an existing object; \"" + path + "\" names none");
  return found;
}

std::shared_ptr<const Template> TreeBuilder::ResolveTemplate(const std::string& name) {
  try {
    return TemplateLibrary::Global().Get(name);
  } catch (const ContentError& e) {
    // An error in this same file already names its place; one from another file is wrapped so the
    // message shows the reference that led there.
    if (e.File() == file_) throw;
    throw ContentError(file_, CurrentPath(), "expected a valid template \"" + name + "\" (" + e.what() + ")");
  }
}

// depth_ starts at 0, so 64 nested objects pass and the 65th fails. Fail throws without winding
// depth_ and path_ back, so a builder is finished after an error.
SceneObject* TreeBuilder::BuildObject(const nlohmann::json& j, SceneObject* parent, const std::string& jsonPath) {
  if (!jsonPath.empty()) path_.push_back(jsonPath);
  if (!j.is_object()) Fail("an object description ({\"name\": ..., \"components\": [...]})");
  if (depth_ >= MAX_OBJECT_DEPTH)
    Fail("objects nested at most " + std::to_string(MAX_OBJECT_DEPTH) + " deep (children and template copies count)");
  ++depth_;
  SceneObject* o = nullptr;
  if (j.contains("template")) {
    o = BuildIncluded(j, parent);
  } else {
    // Template copies are not counted in the branch above, since the inner builder counts the
    // copy's root here. The 100000th object passes and the next one fails.
    if (++*loadMade_ > MAX_OBJECTS_PER_LOAD) {
      std::string chain;
      for (const std::string& t : including_) chain += (chain.empty() ? "" : " -> ") + t;
      Fail("at most " + std::to_string(MAX_OBJECTS_PER_LOAD) + " objects from one load" +
           (chain.empty() ? std::string() : "; the copies of templates multiply past that in " + chain));
    }
    o = world_.CreateObject("Object", parent);
    world_.BeginConstruction(o);
    built_.push_back(o);
  }
  // Runs for template copies too: keys beside "template" replace the copy's values, while listed
  // components and children are added to those it has.
  ReadObjectKeys(*o, j);
  --depth_;
  if (!jsonPath.empty()) path_.pop_back();
  return o;
}

SceneObject* TreeBuilder::BuildIncluded(const nlohmann::json& j, SceneObject* parent) {
  ScopedPath p(*this, "template");
  if (!j["template"].is_string()) Fail("a template name (string)");
  std::string name = j["template"].get<std::string>();
  // A copy inside its own template would be built forever; references by field are fine.
  if (std::find(including_.begin(), including_.end(), name) != including_.end()) {
    std::string chain;
    for (const std::string& t : including_) chain += t + " -> ";
    Fail("a template that does not contain a copy of itself (" + chain + name + ")");
  }
  auto tpl = ResolveTemplate(name);
  // The inner builder carries the template's file name and an empty path, so its errors point into
  // that file.
  TreeBuilder inner(world_, tpl->File());
  // BuildObject has already counted this object: if it was entered at depth 3, depth_ is now 4 and
  // the inner builder starts again at 3.
  inner.depth_ = depth_ - 1;  // the copy's root stands where this object stands
  inner.including_ = including_;
  inner.loadMade_ = loadMade_;
  inner.including_.push_back(name);
  SceneObject* o = inner.BuildObject(tpl->Root(), parent, "");
  inner.SetTemplateRoot(o);
  // Resolved before the outer keys are read, so a new name given to the copy cannot affect the
  // template's own paths.
  inner.Resolve();
  built_.insert(built_.end(), inner.built_.begin(), inner.built_.end());
  return o;
}

// Unknown keys are looked for before anything is applied, so a misspelt key fails instead of being
// dropped.
void TreeBuilder::ReadObjectKeys(SceneObject& o, const nlohmann::json& j) {
  for (auto it = j.begin(); it != j.end(); ++it)
    if (!IsObjectKey(it.key())) {
      ScopedPath p(*this, it.key());
      Fail("one of name, tag, layer, active, position, rotation, scale, components, children, template");
    }
  auto readStr = [&](const char* key, std::string& out) {
    if (!j.contains(key)) return;
    ScopedPath p(*this, key);
    FieldTraits<std::string>::Read(out, j[key], *this);
  };
  readStr("name", o.name);
  readStr("tag", o.tag);
  readStr("layer", o.layer);
  ReadTransform(o, j);
  if (j.contains("active")) {
    ScopedPath p(*this, "active");
    bool a = true;
    FieldTraits<bool>::Read(a, j["active"], *this);
    o.SetActive(a);
  }
  if (j.contains("components")) {
    ScopedPath p(*this, "components");
    if (!j["components"].is_array()) Fail("a list of components");
    for (size_t i = 0; i < j["components"].size(); ++i) {
      ScopedPath q(*this, std::to_string(i));
      ReadComponent(o, j["components"][i]);
    }
  }
  if (j.contains("children")) {
    ScopedPath p(*this, "children");
    if (!j["children"].is_array()) Fail("a list of child objects");
    for (size_t i = 0; i < j["children"].size(); ++i) BuildObject(j["children"][i], &o, std::to_string(i));
  }
}

// Scales multiply down the tree and into collider sizes; past a thousand they are typos.
constexpr float MAX_SCALE = 1000;

void TreeBuilder::ReadTransform(SceneObject& o, const nlohmann::json& j) {
  if (j.contains("position")) {
    ScopedPath p(*this, "position");
    Vec3 v;
    FieldTraits<Vec3>::Read(v, j["position"], *this);
    o.transform.SetLocalPosition(v);
  }
  if (j.contains("rotation")) {
    ScopedPath p(*this, "rotation");
    Quat q;
    FieldTraits<Quat>::Read(q, j["rotation"], *this);
    o.transform.SetLocalRotation(q);
  }
  if (j.contains("scale")) {
    ScopedPath p(*this, "scale");
    Vec3 v;
    // A flat scale such as [2, 3] becomes 2, 3, 1, whatever the reader leaves in z.
    if (j["scale"].is_array() && j["scale"].size() == 2) {
      FieldTraits<Vec3>::Read(v, j["scale"], *this);
      v.z = 1;
    } else {
      FieldTraits<Vec3>::Read(v, j["scale"], *this);
    }
    // Written as a negated "within range" test so that NaN, which fails every comparison, is
    // refused as well.
    if (!(std::fabs(v.x) <= MAX_SCALE && std::fabs(v.y) <= MAX_SCALE && std::fabs(v.z) <= MAX_SCALE))
      Fail("a scale from -1000 to 1000 on each axis");
    o.transform.SetLocalScale(v);
  }
}

void TreeBuilder::ReadComponent(SceneObject& o, const nlohmann::json& j) {
  if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
    Fail("a component ({\"type\": \"ClassName\", fields...})");
  std::string type = j["type"].get<std::string>();
  const ClassDesc* cls = Registry::Global().Find(type);
  if (!cls) {
    ScopedPath p(*this, "type");
    Fail("a registered component class; \"" + type + "\" is not one");
  }
  if (!cls->create) {
    ScopedPath p(*this, "type");
    Fail("a concrete component class; \"" + type + "\" is abstract");
  }
  Component* c = world_.AddComponent(o, *cls);
  // nlohmann::json keeps its keys sorted, so fields are read in alphabetical order, not in the
  // order of the file.
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    if (key == "type" || key == "comment") continue;
    ScopedPath p(*this, key);
    if (key == "enabled") {
      bool e = true;
      FieldTraits<bool>::Read(e, it.value(), *this);
      c->SetEnabled(e);
      continue;
    }
    const FieldDesc* f = cls->FindField(key);
    if (!f) Fail("a field of " + type + "; \"" + key + "\" is not one");
    f->read(c, it.value(), *this);
  }
}

void TreeBuilder::Resolve() {
  // Deferred readers may defer again (lists of references); run until none are left.
  for (size_t i = 0; i < deferred_.size(); ++i) {
    // Copied, because resolve may push to deferred_ and move its elements. The size is read anew
    // each turn: two entries, one of which defers another, make three turns.
    Deferred d = deferred_[i];
    auto saved = path_;
    path_ = d.path;
    d.resolve();
    path_ = saved;
  }
  deferred_.clear();
}

}  // namespace platform
