// One animated property of one object of a clip state: its keys and how it is sampled.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace platform {

class SceneObject;

enum class TrackProperty { Position, Rotation, Scale, Color, Alpha, Sprite, Active };
enum class Interpolation { Linear, Step };

const char* TrackPropertyName(TrackProperty property);
// True for the properties whose values cannot be blended (sprite names, the active flag).
bool IsDiscrete(TrackProperty property);

struct TrackKey {
  float time = 0;
  // Numbers of the value: x,y,z for position and scale, Euler degrees for rotation,
  // r,g,b,a for colour, alpha in [0], active as 0 or 1 in [0].
  std::array<float, 4> values{};
  std::string sprite;
};

class AnimationTrack {
 public:
  std::string target;  // path from the player's object; empty for the object itself
  TrackProperty property = TrackProperty::Position;
  Interpolation interpolation = Interpolation::Linear;
  bool keepZ = false;  // position/scale keys written as [x, y] leave the target's z alone
  std::vector<TrackKey> keys;  // at least one, in time order

  // Sets the property on `object` as it is at `time`. Returns false when the object lacks
  // what the track acts on (no Animatable for colour, alpha or sprite tracks).
  bool Apply(SceneObject& object, float time) const;

 private:
  size_t KeyIndexAtOrBefore(float time) const;
  std::array<float, 4> Sample(float time) const;
};

}  // namespace platform
