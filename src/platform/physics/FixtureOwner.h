// The collider a Box2D fixture stands for: the physics system keeps it in the fixture's user data.
#pragma once

#include <box2d/box2d.h>

#include "platform/physics/Collider2D.h"

namespace platform {

inline Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

}  // namespace platform
