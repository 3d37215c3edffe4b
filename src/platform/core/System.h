// A runtime module that takes part in the frame (input, physics, animation, visibility, drawing,
// scene loading). Within each phase the world calls the systems in the order they were added.
#pragma once

namespace platform {

class World;

class System {
 public:
  virtual ~System() = default;
  // One hook per phase of the frame that a system takes part in, named after the phase.
  virtual void BeginFrame(World&) {}             // input: latch this frame's presses and keys
  virtual void FixedStep(World&, float) {}       // physics: one fixed step
  virtual void Animate(World&, float) {}         // animation: the scaled step
  virtual void UpdateLooks(World&) {}            // looks: widgets bring tints and fills up to date
  virtual void CheckVisibility(World&) {}        // visibility: renderers leaving the view
  virtual void Draw(World&) {}                   // drawing: only reads what the phases before set
  virtual void EndOfFrame(World&) {}             // after destruction: scene loads
};

}  // namespace platform
