// Boxes at the far ends of what data and nested scales allow reach Box2D without tripping its
// assertions (which abort the program): each case is stepped while it falls.
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"

using namespace test::physics;

namespace {

TEST(ExtremeBoxes, StepWithoutTrippingTheEngine) {
  struct Case {
    const char* what;
    Vec2 position, parentScale, scale, size, offset;
    float gravityScale;
  } cases[] = {
      {"tiny box far from its body", {0, 0}, {1, 1}, {1, 1}, {0.001f, 0.001f}, {10, 10}, 1},
      {"tiny box a million away", {0, 0}, {1, 1}, {1, 1}, {0.001f, 0.001f}, {1e6f, 1e6f}, 1},
      {"scales compounding on a huge box", {1e6f, 1e6f}, {1000, 1000}, {-1000, 1000}, {1e6f, 1e6f},
       {1e6f, -1e6f}, 1e6f},
      {"a huge thin box", {0, 0}, {1000, 1000}, {1000, 0.001f}, {1e6f, 1e-6f}, {0, 1e6f}, -1e6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TestWorld tw;
    SceneObject* parent = tw.Create("Parent");
    parent->transform.SetLocalScale({c.parentScale.x, c.parentScale.y, 1});
    SceneObject* o = MakeBox(tw, {"Box", c.position, c.size, Kind::Dynamic, false, c.gravityScale});
    o->SetParent(parent);
    o->transform.SetLocalScale({c.scale.x, c.scale.y, 1});
    o->GetComponent<BoxCollider2D>()->offset = c.offset;
    MakeBox(tw, {"Ground", {0, -5}, {100, 1}});
    StepPhysics(tw, 30);
    EXPECT_TRUE(std::isfinite(Pos(o).x) && std::isfinite(Pos(o).y));
  }
}

}  // namespace
