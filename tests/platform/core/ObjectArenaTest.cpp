// Objects and components live in their world's chunks: each is destroyed once, a chunk goes back
// when everything in it is gone, and what does not fit a chunk lives on the heap.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "platform/core/ObjectArena.h"
#include "platform/core/Script.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

int g_alive = 0;

class Counted : public Script {
 public:
  Counted() { ++g_alive; }
  ~Counted() override { --g_alive; }
  int value = 7;
};

class Bulky : public Script {
 public:
  Bulky() { ++g_alive; }
  ~Bulky() override { --g_alive; }
  std::array<char, ObjectArena::LARGEST + 1> bytes{};
};

void Register() {
  Registry::Global().Register<Counted>("ArenaCounted");
  Registry::Global().Register<Bulky>("ArenaBulky");
}

}  // namespace

TEST(ObjectArena, ChunksGoBackAsTheirObjectsAreFreedInAnyOrder) {
  Register();
  g_alive = 0;
  test::TestWorld tw;
  World& w = tw.World();
  size_t before = w.Arena().ChunkCount();
  std::vector<SceneObject*> made;
  for (int i = 0; i < 3000; ++i) {
    SceneObject* o = w.CreateObject("o");
    o->AddComponent<Counted>()->value = i;
    made.push_back(o);
  }
  EXPECT_EQ(g_alive, 3000);
  size_t full = w.Arena().ChunkCount();
  EXPECT_GT(full, before + 10);  // 3000 objects and scripts do not fit a few chunks
  // Every other one first: no chunk is empty yet, and the others are untouched.
  for (size_t i = 0; i < made.size(); i += 2) w.Destroy(made[i]);
  tw.Step();
  EXPECT_EQ(g_alive, 1500);
  EXPECT_GE(w.Arena().ChunkCount(), full - 1);
  for (size_t i = 1; i < made.size(); i += 2) EXPECT_EQ(made[i]->GetComponent<Counted>()->value, static_cast<int>(i));
  for (size_t i = made.size(); i-- > 1;)
    if (i % 2) w.Destroy(made[i]);
  tw.Step();
  EXPECT_EQ(g_alive, 0);
  EXPECT_LE(w.Arena().ChunkCount(), before + 1);
}

TEST(ObjectArena, AStreamOfShortLivedObjectsBesideLongLivedOnesKeepsFewChunks) {
  Register();
  test::TestWorld tw;
  World& w = tw.World();
  std::vector<SceneObject*> kept;
  for (int frame = 0; frame < 600; ++frame) {
    for (int i = 0; i < 20; ++i) {
      SceneObject* o = w.CreateObject("shot");
      o->AddComponent<Counted>();
      w.Destroy(o, 0.2f);
    }
    if (frame % 100 == 0) kept.push_back(w.CreateObject("stays"));  // pins the chunk it is made in
    tw.Step();
  }
  // About a fifth of a second of shots alive, plus at most one chunk for each long-lived object.
  EXPECT_LE(w.Arena().ChunkCount(), 12u + kept.size());
  for (SceneObject* o : kept) EXPECT_EQ(o->name, "stays");
}

TEST(ObjectArena, WhatDoesNotFitAChunkLivesOnTheHeap) {
  Register();
  g_alive = 0;
  {
    test::TestWorld tw;
    SceneObject* o = tw.Create("big");
    Bulky* b = o->AddComponent<Bulky>();
    b->bytes.back() = 'x';
    o->AddComponent<Counted>();
    tw.Step();
    EXPECT_EQ(o->GetComponent<Bulky>(), b);
    EXPECT_EQ(g_alive, 2);
    tw.World().Destroy(o);
    tw.Step();
    EXPECT_EQ(g_alive, 0);
  }
  // A world torn down with its objects alive destroys each once.
  {
    test::TestWorld tw;
    tw.Create("a")->AddComponent<Bulky>();
    tw.Create("b")->AddComponent<Counted>();
    EXPECT_EQ(g_alive, 2);
  }
  EXPECT_EQ(g_alive, 0);
}

TEST(ObjectArena, AThingOutlivingItsArenaFreesItsChunkWhenDeleted) {
  Register();
  g_alive = 0;
  std::unique_ptr<Counted> survivor;
  {
    ObjectArena arena;
    survivor.reset(arena.Make<Counted>(16));
    std::unique_ptr<Counted> other(arena.Make<Counted>(16));
    EXPECT_EQ(arena.ChunkCount(), 1u);
  }
  EXPECT_EQ(g_alive, 1);
  survivor->value = 3;  // its chunk stays while it lives
  survivor.reset();
  EXPECT_EQ(g_alive, 0);
}
