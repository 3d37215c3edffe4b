// Sampling keys and writing the result to a transform, the active flag or an Animatable.
#include "platform/anim/AnimationTrack.h"

#include <algorithm>

#include "platform/anim/Animatable.h"
#include "platform/core/SceneObject.h"

namespace platform {

// Turns a track's time-ordered keys into one value at a given time and writes it to a scene
// object. Apply is the way in: sprite tracks take the string of the key in force, and the rest go
// through Sample, which blends two neighbouring keys or holds one. Both rely on the same key
// search and index the list unchecked, so a track must hold at least one key.
const char* TrackPropertyName(TrackProperty property) {
  switch (property) {
    case TrackProperty::Position: return "position";
    case TrackProperty::Rotation: return "rotation";
    case TrackProperty::Scale: return "scale";
    case TrackProperty::Color: return "color";
    case TrackProperty::Alpha: return "alpha";
    case TrackProperty::Sprite: return "sprite";
    case TrackProperty::Active: return "active";
  }
  return "?";
}

bool IsDiscrete(TrackProperty property) {
  return property == TrackProperty::Sprite || property == TrackProperty::Active;
}

size_t AnimationTrack::KeyIndexAtOrBefore(float time) const {
  auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                [](float t, const TrackKey& k) { return t < k.time; });
  // With keys at 0, 1, 1 and 2, time 1 gives index 2: the last of equal keys wins, so two keys at
  // one time make a jump. A time before the first key gives 0.
  return after == keys.begin() ? 0 : static_cast<size_t>(after - keys.begin()) - 1;
}

std::array<float, 4> AnimationTrack::Sample(float time) const {
  size_t i = KeyIndexAtOrBefore(time);
  const TrackKey& a = keys[i];
  // Outside the range of the keys the nearest end value holds; nothing is extrapolated.
  if (interpolation == Interpolation::Step || i + 1 == keys.size() || time <= a.time) return a.values;
  const TrackKey& b = keys[i + 1];
  // b.time > time >= a.time here, so the span is never zero.
  float f = (time - a.time) / (b.time - a.time);
  std::array<float, 4> out;
  for (size_t c = 0; c < out.size(); ++c) out[c] = Lerp(a.values[c], b.values[c], f);
  return out;
}

bool AnimationTrack::Apply(SceneObject& object, float time) const {
  Transform& t = object.transform;
  if (property == TrackProperty::Sprite) {
    auto* a = object.GetComponent<Animatable>();
    if (a) a->SetAnimSprite(keys[KeyIndexAtOrBefore(time)].sprite);
    return a != nullptr;
  }
  std::array<float, 4> v = Sample(time);
  switch (property) {
    case TrackProperty::Position:
      t.SetLocalPosition({v[0], v[1], keepZ ? t.LocalPosition().z : v[2]});
      return true;
    case TrackProperty::Rotation: t.SetLocalRotation(Quat::Euler(v[0], v[1], v[2])); return true;
    case TrackProperty::Scale:
      t.SetLocalScale({v[0], v[1], keepZ ? t.LocalScale().z : v[2]});
      return true;
    case TrackProperty::Active: object.SetActive(v[0] != 0); return true;
    case TrackProperty::Color:
    case TrackProperty::Alpha: {
      auto* a = object.GetComponent<Animatable>();
      if (!a) return false;
      // An alpha track starts from the colour the object has now, so only its alpha changes.
      Color c = property == TrackProperty::Color ? Color{v[0], v[1], v[2], v[3]} : a->GetAnimColor();
      if (property == TrackProperty::Alpha) c.a = v[0];
      a->SetAnimColor(c);
      return true;
    }
    case TrackProperty::Sprite: break;
  }
  return true;
}

}  // namespace platform
