// Runs the built program as a player would, with a data and config folder of its own and no
// display, and what the run in a test world would print as its summary line.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "GameRegistry.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/TempFolder.h"
#include "platform/scene/SceneManager.h"

namespace test {

struct ProgramResult {
  int status = -1;
  std::string out, err;
};

inline ProgramResult RunStrikebar(const testsupport::TempFolder& tmp, const std::string& flags,
                                  const std::string& dataDir) {
  std::string err = tmp.File(dataDir + "-err.txt");
  std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME=" + tmp.Path() + " " + STRIKEBAR_BINARY +
                    " " + flags + " --data-dir " + tmp.File(dataDir) + " 2>" + err;
  ProgramResult r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) r.out.append(buf, n);
  int status = pclose(p);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.err = testsupport::TempFolder::Read(err);
  return r;
}

// The program's --summary json line for a run that ended in this world, built the same way.
// `saved` is what a replay reports: its store lives in memory, so its saves never fail.
inline std::string SummaryLine(platform::World& world) {
  nlohmann::json s;
  s["frames"] = world.GetTime().frame;
  s["gameTime"] = world.GetTime().now;
  s["scene"] = platform::SceneManager::ActiveSceneIndex();
  s["saved"] = true;
  game::FillSummary(s);
  return s.dump() + "\n";
}

}  // namespace test
