// Shared pieces of the physics tests: boxes built in code, a script that records trigger reports,
// a script that moves its object every frame, and stepping by whole physics steps.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Script.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/TestWorld.h"

namespace test::physics {

using namespace platform;

// Reports as "Receiver+Other" (enter) and "Receiver-Other" (leave), in delivery order.
inline std::vector<std::string>& Reports() {
  static std::vector<std::string> reports;
  return reports;
}

class TriggerRecorder : public Script {
 public:
  void OnTriggerEnter(Collider2D& other) override { Reports().push_back(Object().name + "+" + other.Object().name); }
  void OnTriggerLeave(Collider2D& other) override { Reports().push_back(Object().name + "-" + other.Object().name); }
};

// Moves its object by `speed` world units per second of scaled time, as projectiles do.
class Mover : public Script {
 public:
  Vec2 speed;
  void OnFrame() override { GetTransform().Translate(Vec3(speed * Time::Delta())); }
};

inline const bool KIT_CLASSES_REGISTERED = (Registry::Global().Register<TriggerRecorder>("TriggerRecorder"),
                                            Registry::Global().Register<Mover>("Mover"), true);

enum class Kind { ColliderOnly, Dynamic, Kinematic, Static };

struct BoxDesc {
  std::string name;
  Vec2 position;
  Vec2 size{1, 1};
  Kind kind = Kind::ColliderOnly;
  bool trigger = false;
  float gravityScale = 1;
};

inline SceneObject* MakeBox(test::TestWorld& tw, const BoxDesc& desc) {
  SceneObject* o = tw.Create(desc.name);
  o->transform.SetPosition(Vec3(desc.position));
  if (desc.kind != Kind::ColliderOnly) {
    auto* rb = o->AddComponent<Rigidbody2D>();
    rb->bodyType = desc.kind == Kind::Dynamic ? BodyType::Dynamic
                   : desc.kind == Kind::Kinematic ? BodyType::Kinematic : BodyType::Static;
    rb->gravityScale = desc.gravityScale;
  }
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = desc.size;
  box->isTrigger = desc.trigger;
  o->AddComponent<TriggerRecorder>();
  return o;
}

inline PhysicsSystem& PhysicsOf(test::TestWorld& tw) { return *tw.World().GetSystem<PhysicsSystem>(); }

// Frames until `steps` more physics steps have run (time scale must be above 0).
inline void StepPhysics(test::TestWorld& tw, int steps = 1) {
  uint64_t target = PhysicsOf(tw).StepCount() + static_cast<uint64_t>(steps);
  while (PhysicsOf(tw).StepCount() < target) tw.Step();
}

inline Vec2 Pos(const SceneObject* o) { return o->transform.Position().xy(); }

}  // namespace test::physics
