// Folder lookup after the XDG base directory conventions.
#include "platform/services/Paths.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/services/DataSearch.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

// Works out each folder anew on every call, from an override where one applies, then the
// environment, then a default. The getters create nothing; a caller that wants to write passes the
// result to EnsureDir first. The override is the one piece of state kept here, and ConfigDir and
// AssetsDir do not look at it.
const char* APP_FOLDER = "strikebar";

std::string& DataDirOverride() {
  static std::string dir;
  return dir;
}

// Without HOME the folders end up relative to the working directory.
std::string Home() {
  const char* home = std::getenv("HOME");
  return (home && *home) ? home : ".";
}

// The conventions say a relative value is to be ignored, as if it were unset.
std::string XdgDir(const char* variable, const char* fallbackUnderHome) {
  // With /srv/d the result is /srv/d/strikebar; with srv/d it is the fallback under the home
  // folder.
  const char* value = std::getenv(variable);
  if (value && value[0] == '/') return (fs::path(value) / APP_FOLDER).string();
  return (fs::path(Home()) / fallbackUnderHome / APP_FOLDER).string();
}

// The error_code form returns false for a missing or unreadable path instead of throwing.
bool IsDir(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

}  // namespace

std::string Paths::DataDir() {
  if (!DataDirOverride().empty()) return DataDirOverride();
  return XdgDir("XDG_DATA_HOME", ".local/share");
}

std::string Paths::StateDir() {
  if (!DataDirOverride().empty()) return DataDirOverride();
  return XdgDir("XDG_STATE_HOME", ".local/state");
}

std::string Paths::CacheDir() {
  if (!DataDirOverride().empty()) return (fs::path(DataDirOverride()) / "cache").string();
  return XdgDir("XDG_CACHE_HOME", ".cache");
}

std::string Paths::ConfigDir() { return XdgDir("XDG_CONFIG_HOME", ".config"); }

std::string Paths::AssetsDir() {
  // Taken as given, without checking that the folder exists.
  const char* env = std::getenv("STRIKEBAR_ASSETS");
  if (env && *env) return env;
  std::string installed = FindInstalledData();
  if (!installed.empty()) return installed;
#ifdef STRIKEBAR_SOURCE_ASSETS
  if (IsDir(STRIKEBAR_SOURCE_ASSETS)) return STRIKEBAR_SOURCE_ASSETS;
#endif
  return "assets";
}

void Paths::SetDataDirOverride(const std::string& dir) { DataDirOverride() = dir; }

bool Paths::EnsureDir(const std::string& path) {
  if (path.empty()) return false;
  fs::path partial;
  // For /a/b the loop tests "/", "/a" and "/a/b" in turn; a trailing slash yields an empty part,
  // which is skipped.
  for (const fs::path& part : fs::path(path)) {
    partial /= part;
    if (part.empty() || IsDir(partial)) continue;
    // Another process may create the folder between the test and mkdir, so EEXIST counts as
    // success if a folder is there.
    if (::mkdir(partial.c_str(), 0700) != 0 && !(errno == EEXIST && IsDir(partial))) {
      Log::Error("cannot create folder " + partial.string() + ": " + std::strerror(errno));
      return false;
    }
  }
  return true;
}

}  // namespace platform
