// What a field reader may ask of the loader that is building objects from a data file.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

class SceneObject;
class Template;

class LoadContext {
 public:
  virtual ~LoadContext() = default;
  // Reports the current data file and JSON path with what was expected; does not return.
  [[noreturn]] virtual void Fail(const std::string& expected) = 0;
  // Runs after the whole object tree exists (references point forward as well as back);
  // a failure inside still names the path that was current when it was deferred.
  virtual void Defer(std::function<void()> resolve) = 0;
  // An object by path: "Canvas/Panel" from the scene's roots, or relative to the template root.
  virtual SceneObject* ResolveObject(const std::string& path) = 0;
  virtual std::shared_ptr<const Template> ResolveTemplate(const std::string& name) = 0;
  // Nested paths for lists and objects inside a field's value.
  virtual void PushPath(const std::string& segment) = 0;
  virtual void PopPath() = 0;
};

class ScopedPath {
 public:
  ScopedPath(LoadContext& ctx, const std::string& segment) : ctx_(ctx) { ctx_.PushPath(segment); }
  ~ScopedPath() { ctx_.PopPath(); }
  ScopedPath(const ScopedPath&) = delete;
  ScopedPath& operator=(const ScopedPath&) = delete;

 private:
  LoadContext& ctx_;
};

}  // namespace platform
