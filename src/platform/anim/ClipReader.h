// Reads and checks the JSON of a clip file. The first problem throws a ContentError naming
// the file, the JSON path ("/states/Idle/tracks/0/keys/1/time") and what was expected.
#pragma once

#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/core/LoadContext.h"

namespace platform {

// Holds the state of one clip file's reading: the file name for messages and the path of the
// element being read. It is also the LoadContext given to the shared field readers, so an error
// they raise through it carries the same file and path as one found here. Read is the entry point
// and hands the work down through the private methods.
class ClipReader final : public LoadContext {
 public:
  explicit ClipReader(std::string file) : file_(std::move(file)) {}

  // Returns the clip as const once all checks have passed; a failure leaves by exception, so no
  // half-read clip gets out.
  std::shared_ptr<const AnimationClip> Read(const std::string& name, const nlohmann::json& doc);

  [[noreturn]] void Fail(const std::string& expected) override;
  // Clips refer to no objects or templates; these exist for the shared field readers.
  void Defer(std::function<void()> resolve) override { resolve(); }
  // The call is qualified so that it binds to this class's Fail, which never returns; hence no
  // return statement follows.
  SceneObject* ResolveObject(const std::string&) override { ClipReader::Fail("no object reference in a clip file"); }
  std::shared_ptr<const Template> ResolveTemplate(const std::string&) override {
    ClipReader::Fail("no template reference in a clip file");
  }
  void PushPath(const std::string& segment) override { path_.push_back(segment); }
  // Needs a matching PushPath before it, as pop_back on an empty vector is undefined.
  void PopPath() override { path_.pop_back(); }

 private:
  AnimationState ReadState(const std::string& name, const nlohmann::json& j);
  void ReadStateNext(AnimationState& state, const nlohmann::json& j);
  AnimationTrack ReadTrack(const nlohmann::json& j, float length);
  void ReadTrackHeader(AnimationTrack& track, const nlohmann::json& j);
  TrackKey ReadKey(const nlohmann::json& j, AnimationTrack& track, float length, bool first);
  void ReadKeyValue(const nlohmann::json& j, AnimationTrack& track, TrackKey& key, bool first);
  void ReadVectorValue(const nlohmann::json& j, AnimationTrack& track, TrackKey& key, bool first);
  void ReadRotationValue(const nlohmann::json& j, TrackKey& key);
  AnimationEvent ReadEvent(const nlohmann::json& j, float length);
  Value ReadArgument(const nlohmann::json& j);
  float ReadTime(const nlohmann::json& owner, float length);
  const nlohmann::json& Require(const nlohmann::json& owner, const char* key, const char* expected);
  void CheckKeys(const nlohmann::json& j, std::initializer_list<const char*> allowed);
  void CheckNextStates(const AnimationClip& clip);

  std::string file_;
  // Object keys and list indexes from the root to the current element, outermost first.
  std::vector<std::string> path_;
};

}  // namespace platform
