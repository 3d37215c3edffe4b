// Where the house ads sit on a screen of a given size, in pixels from the bottom-left: shared
// by the drawing and by the close button's hit test so the two always agree.
#pragma once

#include "platform/ads/BannerView.h"
#include "platform/core/Math.h"

namespace platform {

struct AdRect {
  Vec2 center;
  Vec2 size;
  bool Contains(Vec2 p) const {
    return p.x >= center.x - size.x / 2 && p.x <= center.x + size.x / 2 && p.y >= center.y - size.y / 2 &&
           p.y <= center.y + size.y / 2;
  }
};

class World;
struct Rect;

struct AdLayout {
  AdRect screen;
  AdRect safe;         // clear of a notch and the home indicator: the card and banners keep to it
  AdRect card;         // the full-screen ad and the video
  AdRect closeButton;  // top-right corner of the card
  AdRect title;
  AdRect line;
  AdRect progress;     // the video's countdown bar
  float unit = 1;      // pixels per density-independent point

  static AdLayout For(int width, int height);
  static AdLayout For(int width, int height, const Rect& safeArea);
  static AdLayout For(const World& world);  // its screen and safe area
  AdRect Banner(AdPosition position) const;
};

}  // namespace platform
