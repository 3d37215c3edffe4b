// A clip file in memory: named states with their length, looping, follow-up state, tracks
// and events. Read-only once loaded; players share one copy through the AnimationLibrary.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/anim/AnimationTrack.h"
#include "platform/core/Value.h"

namespace platform {

struct AnimationEvent {
  float time = 0;
  std::string operation;
  Value argument;
};

struct AnimationState {
  std::string name;
  float length = 1;
  bool loop = false;
  std::string next;  // state that follows the end of a non-looping state; empty: hold the last pose
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;  // in time order; events at the same time keep file order
};

class AnimationClip {
 public:
  AnimationClip(std::string name, std::string file) : name_(std::move(name)), file_(std::move(file)) {}

  const std::string& Name() const { return name_; }
  const std::string& File() const { return file_; }
  const std::string& DefaultState() const { return defaultState_; }
  const AnimationState* Find(const std::string& state) const;
  const std::map<std::string, AnimationState>& States() const { return states_; }

  void AddState(AnimationState state) { states_[state.name] = std::move(state); }
  void SetDefaultState(std::string state) { defaultState_ = std::move(state); }

 private:
  std::string name_, file_;
  std::string defaultState_;
  std::map<std::string, AnimationState> states_;
};

}  // namespace platform
