// A box collider: a rectangle of `size` local units centred at `offset`, following the
// object's scale and facing.
#pragma once

#include "platform/physics/Collider2D.h"

namespace platform {

class BoxCollider2D : public Collider2D {
 public:
  static void Describe(ClassInfo<BoxCollider2D>& c);

  Vec2 size{1, 1};

  LocalBox BoxIn(const Pose2D& pose) const override;
};

}  // namespace platform
