// A runtime module that takes part in the frame (input, physics, animation, visibility, drawing,
// scene loading). The world calls these in the order the systems were added.
#pragma once

namespace platform {

class World;

class System {
 public:
  virtual ~System() = default;
  virtual void BeginFrame(World&) {}             // latch input
  virtual void FixedStep(World&, float) {}       // one physics step
  virtual void Animate(World&, float) {}         // scaled step
  virtual void AfterAnimate(World&) {}           // visibility
  virtual void Draw(World&) {}
  virtual void EndOfFrame(World&) {}             // after destruction: scene loads
};

}  // namespace platform
