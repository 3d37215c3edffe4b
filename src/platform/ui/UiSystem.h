// The screen's widgets: finds what a press lands on (topmost first, in draw order) and clicks
// buttons and switches on release inside them, then adds the widgets to the frame's draw list
// after the world, canvas by canvas. A press that an interactable widget takes is claimed in the
// input, so the world's tap readers leave it alone.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/System.h"
#include "platform/render/DrawListProducer.h"

namespace platform {

class Input;

class Canvas;
class SceneObject;
class Selectable;
class World;

class UiSystem : public System, public DrawListProducer {
 public:
  explicit UiSystem(World& world) : world_(world) {}

  // Presses and releases latched by the input system this frame (installed after it, so the
  // claim is known before any script's every-frame step).
  void BeginFrame(World& world) override;
  // Widgets' tints and fills follow their fields here, every frame, drawn or not.
  void UpdateLooks(World& world) override;
  // Only reads the widgets.
  void AppendDrawCommands(DrawList& list) override;

  // Every object of every drawn canvas, back to front: canvases by sortOrder then creation,
  // each object before its children, children in order. Inactive subtrees are left out.
  std::vector<SceneObject*> DrawOrder() const;
  // The widget a press at these pixels goes to: the topmost object there that catches presses,
  // or the nearest selectable above it in the hierarchy. nullptr when none (or blocked).
  Selectable* HitTest(Vec2 pixels) const;

  void Register(Canvas* c);
  void Unregister(Canvas* c);

 private:
  bool Press(Vec2 pixels);  // true when an interactable widget took it
  bool ClickByKey(const Input& input);  // true when a widget's key went down and clicked it
  void Release(Vec2 pixels);
  void CancelPress();
  void Collect(SceneObject& o, std::vector<SceneObject*>& out) const;

  World& world_;
  std::vector<Canvas*> canvases_;
  uint64_t nextCreation_ = 1;
  Ref<Selectable> pressed_;
};

}  // namespace platform
