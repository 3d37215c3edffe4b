// Advancing states, firing their events once per crossing, and posing the tracks' targets.
#include "platform/anim/AnimationPlayer.h"

#include <algorithm>

#include "platform/anim/AnimationSystem.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/Script.h"
#include "platform/core/World.h"

namespace platform {

namespace {
// A tiny looping state under a long step would otherwise spin; the rest of such a step is dropped.
constexpr int MAX_SEGMENTS_PER_STEP = 1000;

}  // namespace

void AnimationPlayer::Describe(ClassInfo<AnimationPlayer>& c) {
  c.Field("clip", &AnimationPlayer::clip);
  c.Field("playOnStart", &AnimationPlayer::playOnStart);
  c.Field("speed", &AnimationPlayer::speed);
  c.Operation("Play", &AnimationPlayer::Play);
}

void AnimationPlayer::OnAttach() {
  if (auto* system = GetWorld().GetSystem<AnimationSystem>()) system->Add(*this);
}

void AnimationPlayer::OnDetach() {
  if (auto* system = GetWorld().GetSystem<AnimationSystem>()) system->Remove(*this);
}

void AnimationPlayer::OnCreate() {
  created_ = true;
  // The state_ test keeps a state that Play started before creation from being replaced by the
  // default one.
  if (playOnStart && clip && !state_) Play(clip.clip->DefaultState());
}

void AnimationPlayer::SetClip(std::shared_ptr<const AnimationClip> newClip) {
  clip.name = newClip ? newClip->Name() : std::string();
  clip.clip = std::move(newClip);
  // This pointed into the old clip, which the assignment above may have freed, so it must be
  // cleared before anything reads it.
  state_ = nullptr;
  time_ = 0;
  finished_ = false;
  targets_.clear();
  // Raised here as well as in Start: without playOnStart no Start follows, and an Advance still
  // running must learn that its state is gone.
  ++starts_;
  if (created_ && playOnStart && clip) Play(clip.clip->DefaultState());
}

void AnimationPlayer::Play(const std::string& state) {
  if (!clip) {
    Log::Error("cannot play animation state \"" + state + "\" on " + Object().Path() + ": its player has no clip");
    return;
  }
  if (state_ && state_->name == state) return;
  const AnimationState* s = clip.clip->Find(state);
  if (!s) {
    Log::Error("animation state \"" + state + "\" is not in clip \"" + clip.clip->Name() + "\" (played on " +
               Object().Path() + ")");
    return;
  }
  Start(*s);
}

void AnimationPlayer::Start(const AnimationState& state) {
  state_ = &state;
  time_ = 0;
  nextEvent_ = 0;
  finished_ = false;
  ++starts_;
  targets_.assign(state.tracks.size(), {});
}

const std::string& AnimationPlayer::CurrentState() const {
  static const std::string none;
  return state_ ? state_->name : none;
}

bool AnimationPlayer::IsPlaying(const std::string& state) const { return state_ && state_->name == state; }

void AnimationPlayer::Advance(float scaledDelta) {
  float step = scaledDelta * std::max(speed, 0.0f);
  // Written as a negated comparison so that a NaN step is refused along with zero and negative
  // ones.
  if (!(step > 0) || !state_ || finished_) return;
  for (int segment = 0; segment < MAX_SEGMENTS_PER_STEP; ++segment) {
    const AnimationState& s = *state_;
    float end = time_ + step;
    float reached = std::min(end, s.length);
    if (!FireEventsUpTo(reached)) return;
    time_ = reached;
    // Landing exactly on the end counts as passing it, so a loop wraps or the next state starts at
    // once with a step of 0.
    if (end < s.length) break;
    // Only the part beyond the end is carried over: with length 1, time 0.9 and step 0.3, end is
    // 1.2 and 0.2 goes into the next cycle or state.
    step = end - s.length;
    if (s.loop) {
      // The wrap crosses time 0 of the next cycle: its time-0 events are due even if step is 0.
      time_ = 0;
      nextEvent_ = 0;
      continue;
    }
    if (s.next.empty()) {
      finished_ = true;
      break;
    }
    uint64_t run = starts_;
    ApplyPose();  // properties the next state leaves alone keep this state's final values
    if (starts_ != run || !IsActiveAndEnabled()) return;  // posing ran hooks that intervened
    Start(*clip.clip->Find(s.next));  // the clip reader checked that it exists
  }
  ApplyPose();
}

bool AnimationPlayer::FireEventsUpTo(float time) {
  Ref<AnimationPlayer> self(this);
  uint64_t run = starts_;
  while (nextEvent_ < state_->events.size() && state_->events[nextEvent_].time <= time) {
    // A copy: a handler may replace the clip that holds the event.
    AnimationEvent event = state_->events[nextEvent_++];
    time_ = event.time;  // handlers read StateTime() as the event's moment
    Dispatch(event);
    // The handle is tested first, because a handler may have destroyed this player and its members
    // could then no longer be read.
    if (!self || starts_ != run || !IsActiveAndEnabled()) return false;
  }
  return true;
}

void AnimationPlayer::Dispatch(const AnimationEvent& event) {
  std::vector<Ref<Component>> receivers;  // handlers may add components
  for (auto& c : Object().Components()) receivers.emplace_back(c.get());
  int handled = 0;
  for (auto& r : receivers) {
    Component* c = r.Get();
    if (!c) continue;
    if (Registry::Invoke(*c, event.operation, event.argument)) {
      ++handled;
      continue;
    }
    auto* script = dynamic_cast<Script*>(c);
    if (script && c->Class() && c->Class()->FindRoutine(event.operation)) {
      script->StartRoutine(event.operation);
      ++handled;
    }
  }
  if (handled == 0)
    WarnOnce("animation event \"" + event.operation + "\" (" + ArgKindName(KindOf(event.argument)) + ") at " +
             NumberText(event.time) + " s of state \"" + state_->name + "\" in clip \"" + clip.name +
             "\": no component of " + Object().Path() + " has an operation or routine of that name taking it");
}

void AnimationPlayer::ApplyPose() {
  const AnimationState* s = state_;
  uint64_t run = starts_;
  for (size_t i = 0; i < s->tracks.size(); ++i) {
    const AnimationTrack& track = s->tracks[i];
    SceneObject* target = TrackTarget(i);
    if (target && !track.Apply(*target, time_))
      WarnOnce(std::string("animation track \"") + TrackPropertyName(track.property) + "\" of state \"" + s->name +
               "\" in clip \"" + clip.name + "\": " + target->Path() + " has no component that shows it");
    // An "active" track runs enable/disable hooks, which may play another state or clip.
    if (starts_ != run) return;
  }
}

SceneObject* AnimationPlayer::TrackTarget(size_t track) {
  // The bound object is reused until it is gone or marked destroyed; then the path is searched
  // again, so a new child at the same path is picked up. A failed search is not remembered, and
  // the next pose tries again.
  if (SceneObject* o = targets_[track].Get(); o && !o->IsDestroyed()) return o;
  const std::string& path = state_->tracks[track].target;
  SceneObject* o = path.empty() ? &Object() : Object().FindChild(path);
  if (!o || o->IsDestroyed()) {
    WarnOnce("animation track target \"" + path + "\" of state \"" + state_->name + "\" in clip \"" + clip.name +
             "\" is not a child of " + Object().Path());
    return nullptr;
  }
  targets_[track] = Ref<SceneObject>(o);
  return o;
}

void AnimationPlayer::WarnOnce(const std::string& message) {
  // Poses repeat on every advance, so a lasting problem would flood the log. The whole message is
  // the key, which means the same problem in another state or clip is still logged once.
  if (warned_.insert(message).second) Log::Warning(message);
}

}  // namespace platform
