// Lookup of the game's data beside the executable and in the XDG data folders.
#include "platform/services/DataSearch.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {

std::vector<std::string> DataCandidates(const std::string& executable, const char* xdgDataDirs) {
  std::vector<std::string> out;
  if (!executable.empty()) {
    fs::path prefix = fs::path(executable).parent_path().parent_path();
    out.push_back((prefix / "assets").string());
    out.push_back((prefix / "share" / "strikebar").string());
  }
  // The conventions: an unset or empty variable means the default; relative entries are ignored.
  std::string dirs = (xdgDataDirs && *xdgDataDirs) ? xdgDataDirs : "/usr/local/share:/usr/share";
  std::stringstream in(dirs);
  for (std::string dir; std::getline(in, dir, ':');)
    if (!dir.empty() && dir[0] == '/') out.push_back((fs::path(dir) / "strikebar").string());
  return out;
}

std::string FindInstalledData() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  for (const std::string& dir : DataCandidates(ec ? std::string() : exe.string(), std::getenv("XDG_DATA_DIRS")))
    if (fs::is_directory(fs::path(dir) / "scenes", ec)) return dir;
  return {};
}

}  // namespace platform
