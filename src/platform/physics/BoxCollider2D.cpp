// The box collider's shape.
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

namespace platform {

// Registers the box's fields and computes its rectangle for a pose.
void BoxCollider2D::Describe(ClassInfo<BoxCollider2D>& c) {
  c.Base<Collider2D>();
  c.Field("size", &BoxCollider2D::size);
}

Collider2D::LocalBox BoxCollider2D::BoxIn(const Pose2D& pose) const {
  // Mirroring keeps half sizes positive: width 2 at scale -3 gives 3.
  return {pose.ToBodyFrame(offset), {std::fabs(size.x * pose.scale.x) * 0.5f, std::fabs(size.y * pose.scale.y) * 0.5f}};
}

}  // namespace platform
