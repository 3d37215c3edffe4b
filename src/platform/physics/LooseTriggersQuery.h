// The query of the loose trigger tree, for the files that include Box2D.
#pragma once

#include <box2d/box2d.h>

#include "platform/physics/Collider2D.h"
#include "platform/physics/LooseTriggers.h"

namespace platform {

template <typename Visit>
void LooseTriggers::Query(const b2AABB& box, Visit&& visit) const {
  struct Wrapper {
    const LooseTriggers* self;
    Visit* visit;
    bool QueryCallback(int32 id) {
      b2Fixture* f = self->FixtureAt(id);
      return !f || (*visit)(f);
    }
  } wrapper{this, &visit};
  tree_->Query(&wrapper, box);
}

}  // namespace platform
