// Template files: read once, checked by building them once with every hook held back.
#include "platform/scene/TemplateLibrary.h"

#include "platform/core/ContentError.h"
#include "platform/core/World.h"
#include "platform/scene/TreeBuilder.h"

namespace platform {

// Turns a template name into parsed JSON and keeps it in the cache only once a full build of it
// has succeeded. Get makes that build in a scratch world, while Build lets the caller's own build
// serve as the check. Building can ask the library for further templates, so checking_ holds the
// names in progress and stops a circle of references.
TemplateLibrary& TemplateLibrary::Global() {
  static TemplateLibrary lib;
  return lib;
}

// The name becomes part of a path under root_: "skills/Fireball" passes, "/x" and "../x" do not.
// The cast is needed because isalnum is undefined for negative char values.
static bool SafeTemplateName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '_' || c == '-' || c == '.'))
      return false;
  return true;
}

std::shared_ptr<const Template> TemplateLibrary::Read(const std::string& name) const {
  std::string file = root_ + "/" + name + ".json";
  if (!SafeTemplateName(name)) throw ContentError(file, "", "expected a template name like \"skills/Fireball\"");
  return std::make_shared<const Template>(name, file, ReadJsonFile(file));
}

// Builds it once in a scratch world: nothing runs, every field and reference is checked.
static void BuildInScratchWorld(const Template& tpl) {
  World* previous = World::CurrentOrNull();
  {
    World scratch;
    try {
      TreeBuilder b(scratch, tpl.File());
      SceneObject* root = b.BuildObject(tpl.Root(), nullptr, "");
      b.SetTemplateRoot(root);
      b.Resolve();
    } catch (...) {
      if (previous) previous->MakeCurrent();
      throw;
    }
  }
  if (previous) previous->MakeCurrent();
}

void TemplateLibrary::CheckBy(const std::string& name, const std::shared_ptr<const Template>& tpl,
                              const std::function<void(const Template&)>& build) {
  checking_.insert(name);
  // Takes the mark off on a throw as well; a name left marked would make later calls skip the
  // check.
  struct Unmark {
    std::set<std::string>& s;
    std::string n;
    ~Unmark() { s.erase(n); }
  } unmark{checking_, name};
  build(*tpl);
  cache_[name] = tpl;
}

std::shared_ptr<const Template> TemplateLibrary::Get(const std::string& name) {
  if (auto it = cache_.find(name); it != cache_.end()) return it->second;
  auto tpl = Read(name);
  // If A refers to B and B back to A, the inner request for A gets a fresh, uncached copy here; B
  // is then cached first and A after it.
  if (checking_.count(name)) return tpl;  // a template that contains itself is checked once
  CheckBy(name, tpl, BuildInScratchWorld);
  return tpl;
}

void TemplateLibrary::Build(const std::string& name, const std::function<void(const Template&)>& build) {
  if (auto it = cache_.find(name); it != cache_.end()) return build(*it->second);
  auto tpl = Read(name);
  if (checking_.count(name)) return build(*tpl);
  CheckBy(name, tpl, build);
}

}  // namespace platform
