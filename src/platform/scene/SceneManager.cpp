// Scene loading by index and by name.
#include "platform/scene/SceneManager.h"

#include "platform/core/ContentError.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/scene/TreeBuilder.h"

namespace platform {

// Static requests find the manager of the current world and only note a scene name; EndOfFrame
// later hands it to LoadNow. That clears the old scene, calls the hook and has LoadSceneFile build
// the new objects. The delay lets a script request a load without destroying the objects it is
// running in.
SceneManager::SceneManager(std::string scenesDir) : dir_(std::move(scenesDir)) {}

const std::vector<std::string>& SceneManager::BuildScenes() {
  static const std::vector<std::string> scenes = {"menu", "match", "tutorial"};
  return scenes;
}

static SceneManager* Current() {
  World* w = World::CurrentOrNull();
  return w ? w->GetSystem<SceneManager>() : nullptr;
}

void SceneManager::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(BuildScenes().size())) {
    Log::Error("LoadScene: no scene with build index " + std::to_string(buildIndex));
    return;
  }
  LoadScene(BuildScenes()[buildIndex]);
}

void SceneManager::LoadScene(const std::string& name) {
  SceneManager* sm = Current();
  if (!sm) {
    Log::Error("LoadScene: no scene manager in this world");
    return;
  }
  // Only one request is held, so a second one in the same frame replaces the first.
  sm->pending_ = name;
}

int SceneManager::ActiveSceneIndex() {
  SceneManager* sm = Current();
  if (!sm) return -1;
  const auto& b = BuildScenes();
  for (size_t i = 0; i < b.size(); ++i)
    if (b[i] == sm->active_) return static_cast<int>(i);
  return -1;
}

const std::string& SceneManager::ActiveSceneName() {
  static const std::string none;
  SceneManager* sm = Current();
  return sm ? sm->active_ : none;
}

std::vector<SceneObject*> LoadSceneFile(World& world, const std::string& file) {
  nlohmann::json j = ReadJsonFile(file);
  TreeBuilder b(world, file);
  if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array())
    throw ContentError(file, "", "expected {\"objects\": [...]}");
  // Unknown top-level keys are rejected before any object is built, so a misspelling is reported
  // rather than ignored.
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "objects" && it.key() != "comment")
      throw ContentError(file, "/" + it.key(), "expected only \"objects\" at the top level");
  std::vector<SceneObject*> roots;
  b.PushPath("objects");
  for (size_t i = 0; i < j["objects"].size(); ++i) {
    SceneObject* r = b.BuildObject(j["objects"][i], nullptr, std::to_string(i));
    b.AddSceneRoot(r);
    roots.push_back(r);
  }
  b.PopPath();
  // References wait until every root exists, so an object may name one that comes later in the
  // file. Construction is finished only after that, with all links in place.
  b.Resolve();
  for (SceneObject* r : roots) world.FinishConstruction(r);
  return roots;
}

void SceneManager::LoadNow(World& world, const std::string& name) {
  // Cleared first, so a request made during the load stays pending for a later EndOfFrame.
  pending_.clear();
  world.DestroyAllForLoad();
  // Set before the hook and the build, so code running in either already sees the new scene as
  // active.
  active_ = name;
  ++loads_;
  if (beforeLoad_) beforeLoad_(world, name);
  LoadSceneFile(world, FileOf(name));
}

void SceneManager::EndOfFrame(World& world) {
  if (pending_.empty()) return;
  // The copy is needed: LoadNow takes a reference and clears pending_ first, which would empty the
  // name it was given.
  std::string name = pending_;
  LoadNow(world, name);
}

}  // namespace platform
