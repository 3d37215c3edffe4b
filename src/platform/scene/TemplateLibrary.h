// Finds, reads and checks template files by name, once each.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/core/JsonFile.h"
#include "platform/scene/Template.h"

namespace platform {

class TemplateLibrary {
 public:
  static TemplateLibrary& Global();
  void SetRoot(const std::string& templatesDir) { root_ = templatesDir; }
  const std::string& Root() const { return root_; }
  // Throws ContentError if the file is missing or does not describe a valid object tree.
  std::shared_ptr<const Template> Get(const std::string& name);
  // For a caller about to build the template for real, which checks it as the scratch build
  // would: `build` builds it once (it throws ContentError on a fault, and the template is not
  // kept) instead of being built twice.
  void Build(const std::string& name, const std::function<void(const Template&)>& build);
  void Clear() { cache_.clear(); }

 private:
  std::shared_ptr<const Template> Read(const std::string& name) const;
  void CheckBy(const std::string& name, const std::shared_ptr<const Template>& tpl,
               const std::function<void(const Template&)>& build);

  std::string root_ = "assets/templates";
  std::map<std::string, std::shared_ptr<const Template>> cache_;
  std::set<std::string> checking_;
};

}  // namespace platform
