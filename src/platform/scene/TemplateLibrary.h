// Finds, reads and checks template files by name, once each.
#pragma once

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
  void Clear() { cache_.clear(); }

 private:
  std::string root_ = "assets/templates";
  std::map<std::string, std::shared_ptr<const Template>> cache_;
  std::set<std::string> checking_;
};

}  // namespace platform
