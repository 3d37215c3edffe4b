// Builds scene objects from the JSON of a scene or template file, reporting the first problem
// as a ContentError with the file and JSON path.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/LoadContext.h"

namespace platform {

class World;
class SceneObject;

// Objects nest at most this deep, counting children and the objects of included templates, so
// a runaway file stops with a message instead of exhausting the stack.
constexpr int MAX_OBJECT_DEPTH = 64;
// One load (a scene, a template's copy) makes at most this many objects, counting the copies of
// templates inside templates, which multiply: ten copies of ten copies, seven levels down, would
// be ten million. The largest shipped scene, the menu, makes about 550.
constexpr int MAX_OBJECTS_PER_LOAD = 100000;

class TreeBuilder : public LoadContext {
 public:
  TreeBuilder(World& world, std::string file);

  // Builds one object tree (a template root or one entry of a scene's "objects").
  SceneObject* BuildObject(const nlohmann::json& j, SceneObject* parent, const std::string& jsonPath);
  // Resolves references; call once after every tree of the file is built.
  void Resolve();
  // Paths resolve against these roots: the scene's roots by name, or one template root.
  void SetTemplateRoot(SceneObject* root) { templateRoot_ = root; }
  void AddSceneRoot(SceneObject* root) { sceneRoots_.push_back(root); }
  const std::vector<SceneObject*>& Built() const { return built_; }

  [[noreturn]] void Fail(const std::string& expected) override;
  void Defer(std::function<void()> resolve) override;
  SceneObject* ResolveObject(const std::string& path) override;
  std::shared_ptr<const Template> ResolveTemplate(const std::string& name) override;
  void PushPath(const std::string& segment) override { path_.push_back(segment); }
  void PopPath() override { path_.pop_back(); }

 private:
  SceneObject* BuildIncluded(const nlohmann::json& j, SceneObject* parent);
  void ReadObjectKeys(SceneObject& o, const nlohmann::json& j);
  void ReadTransform(SceneObject& o, const nlohmann::json& j);
  void ReadComponent(SceneObject& o, const nlohmann::json& j);
  std::string CurrentPath() const;

  World& world_;
  std::string file_;
  std::vector<std::string> path_;
  struct Deferred {
    std::vector<std::string> path;
    std::function<void()> resolve;
  };
  std::vector<Deferred> deferred_;
  std::vector<SceneObject*> sceneRoots_;
  std::vector<SceneObject*> built_;
  SceneObject* templateRoot_ = nullptr;
  int depth_ = 0;                       // objects open above the one being built
  int made_ = 0;                        // objects this load has made (the outermost builder's)
  int* loadMade_ = &made_;              // the count the whole load shares
  std::vector<std::string> including_;  // templates whose copies are being built, outermost first
};

}  // namespace platform
