// Where the game keeps its data, state, configuration and read-only assets on this machine.
#pragma once

#include <string>

namespace platform {

class Paths {
 public:
  // $XDG_DATA_HOME/strikebar (default ~/.local/share/strikebar), or the --data-dir override.
  static std::string DataDir();
  // $XDG_STATE_HOME/strikebar (default ~/.local/state/strikebar), or the --data-dir override.
  static std::string StateDir();
  // $XDG_CACHE_HOME/strikebar (default ~/.cache/strikebar), or cache/ in the --data-dir override:
  // what can be made again, kept to make the next start quicker.
  static std::string CacheDir();
  // $XDG_CONFIG_HOME/strikebar (default ~/.config/strikebar).
  static std::string ConfigDir();
  // $STRIKEBAR_ASSETS, else the first data folder of FindInstalledData (beside the executable,
  // then $XDG_DATA_DIRS), else the source tree's assets, else ./assets.
  static std::string AssetsDir();

  // An empty dir removes the override.
  static void SetDataDirOverride(const std::string& dir);
  // Creates path and its missing parents with mode 0700; false (and a log line) on failure.
  static bool EnsureDir(const std::string& path);
};

}  // namespace platform
