// Finds, reads and checks clip files by name (assets/anims/<name>.json), once each.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/anim/AnimationClip.h"

namespace platform {

class AnimationLibrary {
 public:
  static AnimationLibrary& Global();
  void SetRoot(const std::string& animsDir) { root_ = animsDir; }
  const std::string& Root() const { return root_; }
  std::string FileOf(const std::string& name) const { return root_ + "/" + name + ".json"; }
  // Throws ContentError if the name is unsafe, the file is missing or it is not a valid clip.
  std::shared_ptr<const AnimationClip> Get(const std::string& name);
  void Clear() { cache_.clear(); }

 private:
  std::string root_ = "assets/anims";
  std::map<std::string, std::shared_ptr<const AnimationClip>> cache_;  // by file, so roots may change
};

}  // namespace platform
