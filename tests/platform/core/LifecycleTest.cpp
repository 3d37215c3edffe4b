// The runtime's contract with scripts: hook order, destruction, activation, routines, messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Script.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

// Drives a test world frame by frame and checks when scripts hear their hooks, when routines
// resume and which operations a message reaches. Probe's hooks append to this shared list, so its
// order is the order of the calls; tests clear it just before the part they compare. Routines are
// judged by Probe's resumed counter instead. The fixture registers the script classes first,
// because components can only be added for registered types.
std::vector<std::string> g_events;

class Probe : public Script {
 public:
  // The names given here are the ones SendMessage, Invoke and StartRoutine look up.
  static void Describe(ClassInfo<Probe>& c) {
    c.Operation("Hit", &Probe::Hit);
    c.Operation("Named", &Probe::Named);
    c.Routine("Wait", &Probe::Wait);
    c.Routine("WaitReal", &Probe::WaitReal);
  }
  std::string label = "p";
  float waitSeconds = 0;
  int resumed = 0;
  float lastHit = 0;
  Ref<SceneObject> takesAlong;  // destroyed from this one's OnDestroyed
  void OnCreate() override { g_events.push_back(label + ":create"); }
  void OnEnable() override { g_events.push_back(label + ":enable"); }
  void OnDisable() override { g_events.push_back(label + ":disable"); }
  void OnFirstFrame() override { g_events.push_back(label + ":first"); }
  void OnFrame() override { g_events.push_back(label + ":frame"); }
  void OnDestroyed() override {
    g_events.push_back(label + ":destroyed");
    // Marks another object while destruction is already being carried out, which makes a chain. An
    // unset or dead reference yields null and does nothing.
    if (SceneObject* o = takesAlong.Get()) GetWorld().Destroy(o);
  }
  void Hit(float d) { lastHit = d; g_events.push_back(label + ":hit"); }
  void Named() { g_events.push_back(label + ":named"); }
  // Never finishes: it reads waitSeconds afresh on each round, and resumed counts the waits that
  // ended.
  Routine Wait() {
    while (true) {
      co_await WaitSeconds(waitSeconds);
      ++resumed;
    }
  }
  // Waits once and ends, so resumed stops at 1.
  Routine WaitReal() {
    co_await WaitRealSeconds(waitSeconds);
    ++resumed;
  }
};

// Logs its frames and the ends of frames its routine waits for.
class Ender : public Script {
 public:
  void OnFrame() override { g_events.push_back("frame"); }
  Routine Ends() {
    for (int i = 0; i < 2; ++i) {
      co_await WaitEndOfFrame();  // the second wait begins at the end of a frame: it is for the next one
      g_events.push_back("end");
    }
    co_await NextFrame();
    co_await WaitEndOfFrame();  // begun in the frame's own pass, after a frame with no such wait
    g_events.push_back("late end");
  }
};

class Other : public Script {
 public:
  // Shares the name "Hit" with Probe but takes an integer, so that only the argument kind tells
  // the two apart.
  static void Describe(ClassInfo<Other>& c) { c.Operation("Hit", &Other::HitInt); }
  int got = 0;
  void HitInt(int32_t) { ++got; }
};

struct Lifecycle : ::testing::Test {
  Lifecycle() {
    Registry::Global().Register<Probe>("Probe");
    Registry::Global().Register<Other>("Other");
    Registry::Global().Register<Ender>("Ender");
    g_events.clear();
  }
  test::TestWorld tw;
};

TEST_F(Lifecycle, CreationEnableFirstFrameThenFrames) {
  SceneObject* o = tw.Create("A");
  o->AddComponent<Probe>();
  // Create and enable run inside AddComponent, before any frame is stepped.
  EXPECT_EQ(g_events, (std::vector<std::string>{"p:create", "p:enable"}));
  tw.Step(2);
  EXPECT_EQ(g_events, (std::vector<std::string>{"p:create", "p:enable", "p:first", "p:frame", "p:frame"}));
}

TEST_F(Lifecycle, DestroyedObjectReadableUntilEndOfFrame) {
  SceneObject* o = tw.Create("A");
  Probe* p = o->AddComponent<Probe>();
  Ref<Probe> ref(p);
  Ref<SceneObject> oref(o);
  tw.Step();
  tw.World().Destroy(o);
  EXPECT_TRUE(ref);  // still there for the rest of this frame
  EXPECT_EQ(ref->label, "p");
  g_events.clear();
  tw.Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(oref);
  // Destroy only marks the object. The hooks run in the following step, and there is no "p:frame"
  // because a marked object gets no further frame.
  EXPECT_EQ(g_events, (std::vector<std::string>{"p:disable", "p:destroyed"}));
}

TEST_F(Lifecycle, ObjectsDestroyedTogetherHearItOnceInCreationOrderAndChainsSettleThatFrame) {
  auto make = [&](const char* name, const char* label, SceneObject* parent = nullptr) {
    SceneObject* o = tw.Create(name, parent);
    // The label is set after AddComponent, so the create and enable events are logged under the
    // default "p"; the list is cleared before it is compared.
    o->AddComponent<Probe>()->label = label;
    return o;
  };
  SceneObject* a = make("A", "a");
  SceneObject* b = make("B", "b");
  SceneObject* c = make("C", "c", b);
  SceneObject* d = make("D", "d");
  SceneObject* e = make("E", "e");
  a->GetComponent<Probe>()->takesAlong = e;
  std::vector<Ref<SceneObject>> refs{a, b, c, d, e};
  tw.Step();
  // Marked in reverse, a child before its parent: the child goes with the parent's tree.
  for (SceneObject* o : {d, c, b, a}) tw.World().Destroy(o);
  g_events.clear();
  // Marked as d, c, b, a, yet told as a, b, c, d: all disables come first, then all destroys.
  // Child c was marked itself and also goes with b, but hears each hook once. Then e, marked
  // during a's destroy, goes in a second round of the same step.
  tw.Step();
  // The marked ones frame no more; e, marked only by a's hook, still has its frame.
  EXPECT_EQ(g_events, (std::vector<std::string>{"e:frame", "a:disable", "b:disable", "c:disable", "d:disable", "a:destroyed",
                                                "b:destroyed", "c:destroyed", "d:destroyed", "e:disable",
                                                "e:destroyed"}));
  for (auto& r : refs) EXPECT_FALSE(r);
  g_events.clear();
  tw.Step();
  EXPECT_EQ(g_events, std::vector<std::string>{});
}

TEST_F(Lifecycle, DeactivateStopsRoutinesAndRunsDisableAtOnce) {
  SceneObject* o = tw.Create("A");
  Probe* p = o->AddComponent<Probe>();
  p->StartRoutine("Wait");
  tw.Step(3);
  int before = p->resumed;
  EXPECT_GT(before, 0);
  g_events.clear();
  // Unlike Destroy, this runs the disable hook inside the call, with no step needed.
  o->SetActive(false);
  EXPECT_EQ(g_events, (std::vector<std::string>{"p:disable"}));
  tw.Step(3);
  EXPECT_EQ(p->resumed, before);
  o->SetActive(true);
  EXPECT_EQ(g_events.back(), "p:enable");
  tw.Step(3);
  EXPECT_EQ(p->resumed, before);  // routines do not come back by themselves
}

TEST_F(Lifecycle, ZeroWaitResumesNextFrameAndTimeScaleZeroFreezesWaits) {
  SceneObject* o = tw.Create("A");
  Probe* p = o->AddComponent<Probe>();
  p->StartRoutine("Wait");
  EXPECT_EQ(p->resumed, 0);  // not in the frame it started
  tw.Step();
  EXPECT_EQ(p->resumed, 1);
  tw.Step();
  EXPECT_EQ(p->resumed, 2);
  Time::SetScale(0);
  tw.Step(10);
  // Even a zero wait stays put while the scale is 0: ten frames add nothing.
  EXPECT_EQ(p->resumed, 2);
  Time::SetScale(1);
  tw.Step();
  EXPECT_EQ(p->resumed, 3);
}

TEST_F(Lifecycle, EndOfFrameWaitResumesAfterTheFramesScriptsOncePerWait) {
  Ender* e = tw.Create("A")->AddComponent<Ender>();
  e->StartRoutine(e->Ends());
  tw.Step(4);
  EXPECT_EQ(g_events, (std::vector<std::string>{"frame", "end", "frame", "end", "frame", "late end", "frame"}));
}

// Routines that are over wait in the list for a close-up; their owners may go first, and the rest
// must go on in order whichever way theirs ended.
TEST_F(Lifecycle, RoutinesOverBeforeTheirOwnersGoLeaveTheOthersRunning) {
  std::vector<Probe*> probes;
  for (int i = 0; i < 8; ++i) {
    probes.push_back(tw.Create("P" + std::to_string(i))->AddComponent<Probe>());
    probes.back()->StartRoutine("Wait");
  }
  tw.Step();
  probes[1]->StopAllRoutines();  // one over: too few for a close-up
  tw.World().Destroy(&probes[1]->GetObject());
  tw.Step();  // its owner is freed while its entry is still listed
  for (int i : {2, 3, 4}) probes[static_cast<size_t>(i)]->StopAllRoutines();
  tw.Step(2);  // enough over now: the list closes up
  EXPECT_EQ(tw.World().RoutineCount(), 4u);
  for (int i : {0, 5, 6, 7}) EXPECT_EQ(probes[static_cast<size_t>(i)]->resumed, 4) << i;
  for (int i : {2, 3, 4}) EXPECT_EQ(probes[static_cast<size_t>(i)]->resumed, 2) << i;
  probes[0]->StartRoutine("Wait");  // a new one after the close-up runs beside the old
  tw.Step();
  EXPECT_EQ(probes[0]->resumed, 6);
}

TEST_F(Lifecycle, TimedWaitEndsInFirstFrameAtOrPastItsTime) {
  SceneObject* o = tw.Create("A");
  Probe* p = o->AddComponent<Probe>();
  p->waitSeconds = 0.5f;
  p->StartRoutine("Wait");
  tw.Step(29);  // 29/60 s < 0.5 s
  EXPECT_EQ(p->resumed, 0);
  // The thirtieth frame brings the total to 30/60 = 0.5 s, and reaching the time is enough.
  tw.Step(1);
  EXPECT_EQ(p->resumed, 1);
}

TEST_F(Lifecycle, RealTimeWaitRunsOnWhateverTheTimeScale) {
  // If the wait followed the scale, 0.2 would stretch it to 150 frames and 0 would never end it.
  for (float scale : {1.0f, 0.2f, 0.0f}) {
    SCOPED_TRACE(scale);
    Probe* p = tw.Create("A")->AddComponent<Probe>();
    p->waitSeconds = 0.5f;
    Time::SetScale(scale);
    p->StartRoutine("WaitReal");
    tw.Step(29);
    EXPECT_EQ(p->resumed, 0);
    tw.Step(1);
    EXPECT_EQ(p->resumed, 1);
    tw.World().Destroy(&p->GetObject());
  }
  // The last pass leaves the scale at 0, so normal time has to be restored.
  Time::SetScale(1);
}

TEST_F(Lifecycle, MessageReachesOnlyMatchingNameAndArgumentKind) {
  SceneObject* o = tw.Create("A");
  Probe* p = o->AddComponent<Probe>();
  Other* other = o->AddComponent<Other>();
  SceneObject* b = tw.Create("B");
  Probe* pb = b->AddComponent<Probe>();
  // The result counts the operations that ran. A float fits only Probe's Hit; the integer below
  // fits only Other's, as messages do not convert arguments.
  EXPECT_EQ(o->SendMessage("Hit", 2.5f), 1);
  EXPECT_FLOAT_EQ(p->lastHit, 2.5f);
  EXPECT_EQ(other->got, 0);
  EXPECT_FLOAT_EQ(pb->lastHit, 0);
  EXPECT_EQ(o->SendMessage("Hit", int32_t{3}), 1);
  EXPECT_EQ(other->got, 1);
  EXPECT_EQ(o->SendMessage("Missing"), 0);
}

TEST_F(Lifecycle, InvokeByNameConvertsLooseArguments) {
  SceneObject* o = tw.Create("A");
  Probe* p = o->AddComponent<Probe>();
  // Invoke does convert, turning 4 into 4.0f, but a string has no number to give and is refused
  // with false.
  EXPECT_TRUE(Registry::Invoke(*p, "Hit", int32_t{4}));
  EXPECT_FLOAT_EQ(p->lastHit, 4.0f);
  EXPECT_FALSE(Registry::Invoke(*p, "Hit", std::string("x")));
  EXPECT_FALSE(Registry::Invoke(*p, "Nope", {}));
  EXPECT_TRUE(Registry::Invoke(*p, "Wait", {}));  // a routine by name is started
  // Wait loops forever, so the started routine is still counted.
  EXPECT_EQ(tw.World().RoutineCount(), 1u);
}
}  // namespace
