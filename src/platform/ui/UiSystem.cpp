// Pointer hits on widgets and the UI part of the draw list.
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiGraphic.h"
#include "platform/ui/UiRect.h"

namespace platform {

namespace {

// An enabled Selectable counts even when it is not interactable, so a greyed-out button still
// covers whatever lies beneath it.
bool CatchesPresses(const SceneObject& o) {
  for (auto& c : o.Components()) {
    if (!c->Enabled()) continue;
    if (auto* g = dynamic_cast<const UiGraphic*>(c.get()); g && g->raycastTarget) return true;
    if (dynamic_cast<const Selectable*>(c.get())) return true;
  }
  return false;
}

// A nested canvas is already reached by Collect from the outer one. Taking it as a root too would
// list its objects twice, and so draw them twice.
bool UnderAnotherCanvas(const SceneObject& o) {
  for (SceneObject* p = o.Parent(); p; p = p->Parent())
    if (p->GetComponent<Canvas>()) return true;
  return false;
}

}  // namespace

void UiSystem::Register(Canvas* c) {
  // The index only grows and is not reused after Unregister, so it can settle ties between
  // canvases of equal sortOrder.
  c->creationIndex_ = nextCreation_++;
  canvases_.push_back(c);
}

void UiSystem::Unregister(Canvas* c) {
  auto it = std::find(canvases_.begin(), canvases_.end(), c);
  if (it != canvases_.end()) canvases_.erase(it);
}

void UiSystem::Collect(SceneObject& o, std::vector<SceneObject*>& out) const {
  // Returning before the children are visited drops the whole subtree.
  if (!o.ActiveInHierarchy() || o.IsDestroyed()) return;
  out.push_back(&o);
  for (SceneObject* child : o.Children()) Collect(*child, out);
}

std::vector<SceneObject*> UiSystem::DrawOrder() const {
  std::vector<Canvas*> roots;
  for (Canvas* c : canvases_)
    if (c->IsActiveAndEnabled() && !UnderAnotherCanvas(c->Object())) roots.push_back(c);
  // std::sort is not stable, so the creation index is what fixes the order of equals: canvases
  // created 1, 2, 3 with sortOrder 0, 5, 0 come out as 1, 3, 2.
  std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
    return a->CreationIndex() < b->CreationIndex();
  });
  std::vector<SceneObject*> out;
  for (Canvas* c : roots) Collect(c->Object(), out);
  return out;
}

Selectable* UiSystem::HitTest(Vec2 pixels) const {
  std::vector<SceneObject*> order = DrawOrder();
  // The list runs back to front, so walking it in reverse meets the topmost object first.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    SceneObject* o = *it;
    const UiRect* rect = o->GetComponent<UiRect>();
    if (!rect || !CatchesPresses(*o) || !rect->ScreenRect().Contains(pixels)) continue;
    // The topmost catcher takes the press, for itself or the widget it belongs to.
    for (SceneObject* x = o; x; x = x->Parent()) {
      // The climb lets a label or icon pass its press to the button holding it. It ends after the
      // nearest canvas object, whose own selectables are still tried.
      for (Selectable* s : x->GetComponents<Selectable>())
        if (s->Enabled()) return s;
      if (x->GetComponent<Canvas>()) break;
    }
    // A catcher that belongs to no enabled selectable blocks the press instead of letting it
    // through to widgets below.
    return nullptr;
  }
  return nullptr;
}

void UiSystem::BeginFrame(World& world) {
  Input* input = world.GetSystem<Input>();
  if (!input) return;
  if (input->Captured()) {  // an overlay owns the pointer
    CancelPress();
    return;
  }
  if (ClickByKey(*input)) {
    input->ClaimPointer();  // the key's tap binding, if any, is not a world tap this frame
    return;
  }
  if (input->TapFromKey()) return;  // key taps are meant for the world, never a widget
  // The press is handled before the release, so a tap that starts and ends within one frame still
  // clicks.
  if (input->RawPointerDown() && Press(input->RawPointerPosition())) input->ClaimPointer();
  if (input->RawPointerUp()) Release(input->RawPointerPosition());
}

bool UiSystem::ClickByKey(const Input& input) {
  bool anyKey = false;
  // Stops at the first key found down; on frames without one, the draw order is not built at all.
  for (size_t k = 0; k < static_cast<size_t>(Key::COUNT) && !anyKey; ++k) anyKey = input.RawKeyDown(static_cast<Key>(k));
  if (!anyKey) return false;
  std::vector<SceneObject*> order = DrawOrder();
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    for (Selectable* s : (*it)->GetComponents<Selectable>()) {
      if (s->keys.empty() || !s->interactable || !s->IsActiveAndEnabled()) continue;
      for (Key k : s->keys)
        if (input.RawKeyDown(k)) {
          s->Click();
          // One click per frame at most: if two widgets share a key, the topmost usable one gets
          // it.
          return true;
        }
    }
  return false;
}

bool UiSystem::Press(Vec2 pixels) {
  CancelPress();
  Selectable* s = HitTest(pixels);
  if (!s || !s->interactable) return false;
  s->pressed_ = true;
  pressed_ = s;
  return true;
}

void UiSystem::Release(Vec2 pixels) {
  Selectable* s = pressed_.Get();
  // Clears the pressed state before Click runs, so the click's handlers already see the widget
  // released; `s` was read first because this resets the reference.
  CancelPress();
  if (s && s->IsActiveAndEnabled() && s->ScreenRect().Contains(pixels)) s->Click();
}

void UiSystem::CancelPress() {
  if (Selectable* s = pressed_.Get()) s->pressed_ = false;
  pressed_.Reset();
}

void UiSystem::UpdateLooks(World&) {
  for (SceneObject* o : DrawOrder()) {
    for (Slider* s : o->GetComponents<Slider>())
      if (s->Enabled()) s->RefreshLook();
    for (Selectable* s : o->GetComponents<Selectable>()) s->RefreshLook();
  }
}

void UiSystem::AppendDrawCommands(DrawList& list) {
  std::vector<SceneObject*> order = DrawOrder();
  float scale = UiRect::UiScale(world_);
  for (SceneObject* o : order) {
    const UiRect* rect = o->GetComponent<UiRect>();
    if (!rect) continue;
    UiRect::Placed placed = rect->Place();
    const Rect& r = placed.rect;
    float rotation = o->transform.EulerAngles().z;
    // Turns angles above 180 into the equivalent negative turn: 350 becomes -10, while 180 stays.
    if (rotation > 180) rotation -= 360;
    // Graphics receive two scales, and only the second includes the portrait share: with scale 1.5
    // and textScale 1.2 they are 1.5 and 1.8.
    for (UiGraphic* g : o->GetComponents<UiGraphic>())
      if (g->Enabled()) g->AppendCommand(r, rotation, {scale, scale * placed.textScale}, list);
  }
}

}  // namespace platform
