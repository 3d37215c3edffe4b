// Clip files by name, cached by file path.
#include "platform/anim/AnimationLibrary.h"

#include <cctype>

#include "platform/anim/ClipReader.h"
#include "platform/core/ContentError.h"
#include "platform/core/JsonFile.h"

namespace platform {

namespace {

// Loads clips by name and keeps them by file path: Get returns the cached copy, or else checks the
// name, reads the file and stores the result. The check refuses a leading slash and "..", as in
// "fighters/../x", to keep names below the root folder.
bool SafeClipName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '_' || c == '-' || c == '.')) return false;
  return true;
}

}  // namespace

AnimationLibrary& AnimationLibrary::Global() {
  static AnimationLibrary lib;
  return lib;
}

std::shared_ptr<const AnimationClip> AnimationLibrary::Get(const std::string& name) {
  std::string file = FileOf(name);
  if (auto it = cache_.find(file); it != cache_.end()) return it->second;
  if (!SafeClipName(name)) throw ContentError(file, "", "expected a clip name like \"fighters/Hero\"");
  auto clip = ClipReader(file).Read(name, ReadJsonFile(file, "clip file"));
  // Stored only once reading has succeeded, so a clip that failed is read again on the next Get.
  cache_[file] = clip;
  return clip;
}

}  // namespace platform
