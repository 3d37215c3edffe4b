// The orthographic camera: shows orthographicSize world units above and below its position, as
// wide as the screen's aspect allows, and maps world points to screen pixels (bottom-left origin).
// On a screen narrower than minAspect (portrait, square) it shows more height instead, so the
// width of a minAspect view stays in sight: the fighters at the sides never leave the screen.
// A portrait screen (taller than wide) may instead show portraitWidth units across, so what
// stands between the sides is framed larger, with the eye moved by portraitOffset.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Registry.h"
#include "platform/render/Rect.h"

namespace platform {

class RenderSystem;

// The camera's mapping frozen for one pass over many points.
struct CameraProjection {
  Vec2 eye;             // world point at the screen's centre
  Vec2 screenCenter;    // pixels
  float pixelsPerUnit = 72;
  Vec2 ToScreen(Vec3 world) const {
    return {(world.x - eye.x) * pixelsPerUnit + screenCenter.x, (world.y - eye.y) * pixelsPerUnit + screenCenter.y};
  }
};

class Camera : public Component {
 public:
  static void Describe(ClassInfo<Camera>& c);

  float orthographicSize = 5;  // half the view's height in world units
  float minAspect = 16.0f / 9;  // width / height always in view; 0 keeps the height fixed
  float portraitWidth = 0;      // world units across a portrait screen; 0 keeps the rule above
  Vec2 portraitOffset;          // world units the eye moves on a portrait screen
  Color backgroundColor{0.1f, 0.1f, 0.15f, 1};

  // The current world's main camera (the first active one), or nullptr.
  static Camera* Main();

  float Aspect() const;         // screen width / height
  float PixelsPerUnit() const;  // screen pixels per world unit
  CameraProjection Projection() const;
  Vec2 WorldToScreen(Vec3 world) const { return Projection().ToScreen(world); }
  Vec3 ScreenToWorld(Vec2 pixels) const;  // on the z = 0 plane
  Rect ViewRect() const;                  // what it shows, in world units
  // What counts as in view for the game (leaving it ends a shot): the view without the portrait
  // framing, so a match plays the same whichever way the screen is held.
  Rect PlayViewRect() const;

  void OnAttach() override;
  void OnDetach() override;

 private:
  float HalfHeight() const;  // orthographicSize, widened for a narrow screen (or the portrait framing)
  float UnframedHalfHeight() const;
  bool PortraitFraming() const;
  Vec2 Eye() const;
  RenderSystem* system_ = nullptr;
};

}  // namespace platform
