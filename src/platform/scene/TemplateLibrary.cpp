// Template files: read once, checked by building them once with every hook held back.
#include "platform/scene/TemplateLibrary.h"

#include "platform/core/ContentError.h"
#include "platform/core/World.h"
#include "platform/scene/TreeBuilder.h"

namespace platform {

TemplateLibrary& TemplateLibrary::Global() {
  static TemplateLibrary lib;
  return lib;
}

static bool SafeTemplateName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '_' || c == '-' || c == '.'))
      return false;
  return true;
}

std::shared_ptr<const Template> TemplateLibrary::Get(const std::string& name) {
  if (auto it = cache_.find(name); it != cache_.end()) return it->second;
  std::string file = root_ + "/" + name + ".json";
  if (!SafeTemplateName(name)) throw ContentError(file, "", "expected a template name like \"skills/Fireball\"");
  auto tpl = std::make_shared<const Template>(name, file, ReadJsonFile(file));
  if (checking_.count(name)) return tpl;  // a template that contains itself is checked once
  checking_.insert(name);
  struct Unmark {
    std::set<std::string>& s;
    std::string n;
    ~Unmark() { s.erase(n); }
  } unmark{checking_, name};
  // Build it once in a scratch world: nothing runs, every field and reference is checked.
  World* previous = World::CurrentOrNull();
  {
    World scratch;
    try {
      TreeBuilder b(scratch, file);
      SceneObject* root = b.BuildObject(tpl->Root(), nullptr, "");
      b.SetTemplateRoot(root);
      b.Resolve();
    } catch (...) {
      if (previous) previous->MakeCurrent();
      throw;
    }
  }
  if (previous) previous->MakeCurrent();
  cache_[name] = tpl;
  return tpl;
}

}  // namespace platform
