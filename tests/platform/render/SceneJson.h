// Test helper: loads a scene given as JSON text through the real scene loader.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"

namespace test {

inline std::vector<platform::SceneObject*> LoadSceneJson(platform::World& world, const std::string& json) {
  static int counter = 0;
  std::string path = ::testing::TempDir() + "scene_" + std::to_string(::getpid()) + "_" +
                     std::to_string(counter++) + ".json";
  std::ofstream(path) << json;
  struct Remove {
    std::string p;
    ~Remove() { std::remove(p.c_str()); }
  } cleanup{path};
  return platform::LoadSceneFile(world, path);
}

}  // namespace test
