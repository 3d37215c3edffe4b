// Plays the named states of a clip on its object: poses the object and its children from the
// tracks and calls the operations named by events, in scaled time.
//
// Timing rules:
// - Play(name) starts the state at time 0; nothing is applied or fired inside Play. The first
//   advance after it (the next Animate phase, normally the same frame) fires the state's time-0
//   events, then those up to the step's end. This keeps Play safe to call from creation hooks
//   (later components of the object exist by then) and from event handlers.
// - Each advance covers the window (previous, now]; every event fires exactly once per crossing
//   of its time. A step that passes the end of a looping state fires the rest of the cycle,
//   then the new cycle's events from time 0; a non-looping state goes on to `next` with the
//   leftover time, or holds its last pose.
// - A step of 0 (time scale 0, speed 0) advances nothing and fires nothing, time-0 events included.
// - An event handler that plays another state ends the window: the old state's remaining events
//   are dropped, and the new state starts on the next advance. A handler that disables the
//   player or deactivates its object stops the window at that event's time.
// - Events call their operation by name on every component of the player's object (the player
//   too, so "Play" works from events); a script without such an operation but with a routine of
//   that name has the routine started.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/anim/AnimationClipRef.h"
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace platform {

class AnimationPlayer : public Component {
 public:
  static void Describe(ClassInfo<AnimationPlayer>& c);

  AnimationClipRef clip;
  bool playOnStart = true;  // play the clip's default state on creation
  float speed = 1;          // multiplies the scaled step; values below 0 count as 0

  // Replaces the clip (from code) and stops; plays the default state if playOnStart and the
  // player has already been created.
  void SetClip(std::shared_ptr<const AnimationClip> newClip);
  // Starts a state from 0 unless it is the one already playing. An unknown name is logged.
  void Play(const std::string& state);

  const std::string& CurrentState() const;  // empty while nothing plays
  float StateTime() const { return time_; }  // seconds into the current state
  // That state is the current one, including while it holds its last pose.
  bool IsPlaying(const std::string& state) const;
  bool Finished() const { return finished_; }  // a non-looping state without next has ended

  // Called by the AnimationSystem with the scaled step.
  void Advance(float scaledDelta);

  void OnCreate() override;
  void OnAttach() override;
  void OnDetach() override;

 private:
  void Start(const AnimationState& state);
  bool FireEventsUpTo(float time);
  void Dispatch(const AnimationEvent& event);
  void ApplyPose();
  SceneObject* TrackTarget(size_t track);
  void WarnOnce(const std::string& message);

  const AnimationState* state_ = nullptr;
  float time_ = 0;
  size_t nextEvent_ = 0;  // events before this index have fired in the current cycle
  bool finished_ = false;
  bool created_ = false;
  uint64_t starts_ = 0;  // bumped by every start, so a window notices a switch made by a handler
  std::vector<Ref<SceneObject>> targets_;  // per track of the current state, bound on first use
  std::set<std::string> warned_;
};

}  // namespace platform
