// Scenes by build index (0 menu, 1 match, 2 tutorial) or by name; a requested load happens at
// the end of the frame, after destruction, keeping the objects marked to survive loads.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/System.h"

namespace platform {

class World;
class SceneObject;

class SceneManager : public System {
 public:
  explicit SceneManager(std::string scenesDir = "assets/scenes");

  // Scenes reachable by build index, in order; others load by file name (e.g. "showcase").
  static const std::vector<std::string>& BuildScenes();

  // Requests a load at the end of this frame; an unknown index is logged and ignored.
  static void LoadScene(int buildIndex);
  static void LoadScene(const std::string& name);
  static int ActiveSceneIndex();  // -1 for a scene outside the build list
  static const std::string& ActiveSceneName();

  // Loads at once (start-up, tests). Throws ContentError for a bad file.
  void LoadNow(World& world, const std::string& name);
  // Called at every load once the old scene is gone, before the new file is built, with its
  // name (the game spawns its services here when a run starts past the menu).
  void SetBeforeLoadHook(std::function<void(World&, const std::string&)> hook) { beforeLoad_ = std::move(hook); }
  void EndOfFrame(World& world) override;
  std::string FileOf(const std::string& name) const { return dir_ + "/" + name + ".json"; }
  int LoadCount() const { return loads_; }

 private:
  std::string dir_;
  std::string pending_;
  std::string active_;
  int loads_ = 0;
  std::function<void(World&, const std::string&)> beforeLoad_;
};

// Builds every object of a scene file into the world (hooks run after all are built).
std::vector<SceneObject*> LoadSceneFile(World& world, const std::string& file);

}  // namespace platform
