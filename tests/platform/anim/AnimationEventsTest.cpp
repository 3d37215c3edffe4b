// When animation events fire: once per crossing, from time 0, across loop wraps, in scaled
// time, and how Play, next states and disabling change the window.
#include "platform/anim/AnimTestSupport.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/core/Time.h"

using namespace platform;
using namespace animtest;

namespace {

// Most tests here play a state of the "events" clip, advance by hand-picked steps and compare the
// text lines the probe recorded. Play selects the state, and its events come out of the advance
// that follows, each stamped with the state time at which it fired. Those lines collect in one
// static list shared by the whole program, which the fixture clears and TakeReceived empties, so
// each check sees only what happened since the last one. Steps are mostly powers of two or their
// sums, so the times print and compare exactly.
struct AnimationEvents : AnimFixture {};

// The first window includes its start and later ones leave it out, so an event on the border of
// two steps belongs to the earlier step alone: Hit at 0.125 fires in the first and not again in
// the second.
TEST_F(AnimationEvents, EachFiresOnceWhenItsTimeIsCrossedStartingAtZero) {
  AnimationPlayer* p = MakePlayer("events");
  p->Play("Once");
  EXPECT_TRUE(Received().empty()) << "time-0 events wait for the first advance";
  EXPECT_EQ(p->CurrentState(), "Once");

  Advance(0.125f);  // [0, 0.125]
  EXPECT_EQ(TakeReceived(), (Lines{"Mark:start@0", "Hit:10@0.125"}));
  Advance(0.125f);  // (0.125, 0.25]
  EXPECT_EQ(TakeReceived(), (Lines{"Mark:mid@0.25"}));
  Advance(0.125f);
  EXPECT_TRUE(TakeReceived().empty());
  // This step would run from 0.375 to 0.625, but the state ends at 0.5, so its time stops there.
  Advance(0.25f);  // past the end: the event at the very end still fires, once
  EXPECT_EQ(TakeReceived(), (Lines{"Mark:end@0.5"}));
  Advance(0.25f);
  EXPECT_TRUE(TakeReceived().empty());
  EXPECT_TRUE(p->Finished());
  EXPECT_TRUE(p->IsPlaying("Once")) << "a finished state holds its last pose";
  EXPECT_FLOAT_EQ(p->StateTime(), 0.5f);
}

TEST_F(AnimationEvents, RunInScaledTimeAndFreezeAtTimeScaleZero) {
  AnimationPlayer* p = MakePlayer("events");
  Time::SetScale(0);
  p->Play("Once");
  Advance(0.25f);
  Advance(0.25f);
  EXPECT_TRUE(TakeReceived().empty()) << "not even the time-0 event fires while time stands still";
  EXPECT_FLOAT_EQ(p->StateTime(), 0);

  Time::SetScale(0.5f);
  // The window starts at 0 and includes it, because the frozen steps did not use up the first
  // advance.
  Advance(0.25f);  // 0.125 s of game time
  EXPECT_EQ(TakeReceived(), (Lines{"Mark:start@0", "Hit:10@0.125"}));
  Time::SetScale(0);
  Advance(1);
  EXPECT_TRUE(TakeReceived().empty());
  Time::SetScale(1);
  Advance(0.125f);
  EXPECT_EQ(TakeReceived(), (Lines{"Mark:mid@0.25"}));
}

TEST_F(AnimationEvents, SpeedScalesThePlayerAndZeroSpeedFiresNothing) {
  AnimationPlayer* p = MakePlayer("events");
  p->speed = 0;
  p->Play("Once");
  Advance(0.25f);
  EXPECT_TRUE(TakeReceived().empty());
  p->speed = 2;
  // The speed multiplies the step, 0.125 * 2 = 0.25, and events in between still report their own
  // times rather than the end of the step.
  Advance(0.125f);  // 0.25 s into the state
  EXPECT_EQ(TakeReceived(), (Lines{"Mark:start@0", "Hit:10@0.125", "Mark:mid@0.25"}));
}

TEST_F(AnimationEvents, LoopWrapFiresTheWrappedPartOfTheStep) {
  AnimationPlayer* p = MakePlayer("events");
  p->Play("Loop");
  Advance(0.25f);
  EXPECT_EQ(TakeReceived(), (Lines{"Mark:cycle@0"}));
  // A cycle lasts 0.5 s, so the step crosses 0.375, 0.5, 0.875 and 1.0, which are late, cycle,
  // late, cycle; 1.25 less two cycles leaves 0.25.
  Advance(1.0f);  // 0.25 -> 1.25: two wraps in one step
  EXPECT_EQ(TakeReceived(), (Lines{"Mark:late@0.375", "Mark:cycle@0", "Mark:late@0.375", "Mark:cycle@0"}));
  EXPECT_FLOAT_EQ(p->StateTime(), 0.25f);
  Advance(0.25f);  // lands exactly on the end: the new cycle's time 0 counts as crossed
  EXPECT_EQ(TakeReceived(), (Lines{"Mark:late@0.375", "Mark:cycle@0"}));
  Advance(0.125f);
  EXPECT_TRUE(TakeReceived().empty()) << "time 0 of a cycle fires once, not again on the next step";
}

TEST_F(AnimationEvents, LoopAtTheFixedFrameStep) {
  AnimationPlayer* p = MakePlayer("events");
  p->Play("Loop");
  // One and a half cycles of 0.5 s. A sixtieth of a second has no exact binary form, so the state
  // time below is compared with a tolerance, while the event lines still match exactly.
  tw.Step(45);  // 0.75 s at 60 frames a second
  EXPECT_EQ(TakeReceived(), (Lines{"Mark:cycle@0", "Mark:late@0.375", "Mark:cycle@0"}));
  EXPECT_NEAR(p->StateTime(), 0.25f, 1e-4f);
}

TEST_F(AnimationEvents, PlayingTheCurrentStateDoesNotRestartIt) {
  AnimationPlayer* p = MakePlayer("events");
  p->Play("Loop");
  Advance(0.25f);
  // Throws away the time-0 event of the first Play, so that a second one would show up below.
  TakeReceived();
  p->Play("Loop");
  Advance(0.125f);
  EXPECT_EQ(TakeReceived(), (Lines{"Mark:late@0.375"})) << "no second time-0 event";
  EXPECT_FLOAT_EQ(p->StateTime(), 0.375f);

  p->Play("Idle");
  p->Play("Loop");  // another state in between restarts it
  Advance(0.125f);
  EXPECT_EQ(TakeReceived(), (Lines{"Mark:cycle@0"}));
  EXPECT_FLOAT_EQ(p->StateTime(), 0.125f);
}

TEST_F(AnimationEvents, UnknownStateIsLoggedAndTheCurrentOneGoesOn) {
  AnimationPlayer* p = MakePlayer("events", "Villain");
  p->Play("Loop");
  Advance(0.125f);
  p->Play("Nope");
  EXPECT_TRUE(tw.LogContains("animation state \"Nope\" is not in clip \"events\" (played on Villain)"));
  EXPECT_EQ(p->CurrentState(), "Loop");
  Advance(0.125f);
  EXPECT_FLOAT_EQ(p->StateTime(), 0.25f);

  // A player that never got a clip: Play leaves the current state empty, and the advance at the
  // end steps the world with such a player in it.
  auto* bare = tw.Create("Bare")->AddComponent<AnimationPlayer>();
  bare->Play("Idle");
  EXPECT_TRUE(tw.LogContains("cannot play animation state \"Idle\" on Bare: its player has no clip"));
  EXPECT_EQ(bare->CurrentState(), "");
  Advance(0.125f);
}

TEST_F(AnimationEvents, NextStateTakesTheLeftoverTime) {
  AnimationPlayer* p = MakePlayer("events");
  p->Play("Chain");
  // The 0.125 s left over goes to Once, whose window starts at 0 and includes it, so its time-0
  // event fires in this step too.
  Advance(0.375f);  // Chain ends at 0.25; Once runs its first 0.125 s in the same step
  EXPECT_EQ(TakeReceived(), (Lines{"Mark:chain end@0.25", "Mark:start@0", "Hit:10@0.125"}));
  EXPECT_EQ(p->CurrentState(), "Once");
  EXPECT_FLOAT_EQ(p->StateTime(), 0.125f);
}

TEST_F(AnimationEvents, DisabledOrInactivePlayerDoesNotAdvance) {
  AnimationPlayer* p = MakePlayer("events");
  p->Play("Once");
  p->SetEnabled(false);
  Advance(0.25f);
  EXPECT_TRUE(TakeReceived().empty());
  EXPECT_FLOAT_EQ(p->StateTime(), 0);

  p->SetEnabled(true);
  // Time spent disabled is not made up: the state reaches 0.125, not 0.375.
  Advance(0.125f);
  EXPECT_EQ(TakeReceived(), (Lines{"Mark:start@0", "Hit:10@0.125"}));

  p->Object().SetActive(false);
  Advance(0.25f);
  EXPECT_FLOAT_EQ(p->StateTime(), 0.125f);
  p->Object().SetActive(true);
  Advance(0.125f);
  EXPECT_EQ(TakeReceived(), (Lines{"Mark:mid@0.25"}));
}

TEST_F(AnimationEvents, PlayFromAnEventDropsTheRestOfTheOldWindow) {
  AnimationPlayer* p = MakePlayer("events");
  p->Play("Switch");
  // Unlike a next state, a state played from an event gets none of the remaining 0.375 s, so Loop
  // stands at 0 until the following advance.
  Advance(0.5f);  // the "Play" event at 0.125 switches to Loop
  EXPECT_TRUE(TakeReceived().empty());
  EXPECT_EQ(p->CurrentState(), "Loop");
  EXPECT_FLOAT_EQ(p->StateTime(), 0);
  Advance(0.125f);  // the new state starts on the next advance
  EXPECT_EQ(TakeReceived(), (Lines{"Mark:cycle@0"}));
}

TEST_F(AnimationEvents, HandlerDestroyingTheObjectEndsTheWindow) {
  AnimationPlayer* p = MakePlayer("events");
  auto* system = tw.World().GetSystem<AnimationSystem>();
  // Counted after MakePlayer, so the number includes the player about to vanish.
  size_t players = system->PlayerCount();
  p->Play("Vanish");
  Advance(0.25f);  // the object is freed at the end of this frame
  EXPECT_EQ(TakeReceived(), (Lines{"Vanish@0.125"}));
  EXPECT_EQ(system->PlayerCount(), players - 1);
  // `p` points to a freed player by now and must not be used; this step runs the system without
  // it.
  Advance(0.25f);
}

TEST_F(AnimationEvents, ArgumentsReachEveryComponentAndRoutinesStartByName) {
  AnimationPlayer* p = MakePlayer("events");
  p->Object().GetComponent<AnimProbe>()->label = "a";
  p->Object().AddComponent<AnimProbe>()->label = "b";
  p->Play("Arguments");
  Advance(0.125f);
  // Each event goes to both probes, in the order they were added, before the next event is sent.
  EXPECT_EQ(TakeReceived(), (Lines{"a:Ping@0", "b:Ping@0", "a:Hit:2@0", "b:Hit:2@0", "a:CastAtk:10@0",
                                   "b:CastAtk:10@0", "a:CastAtk:2.5@0", "b:CastAtk:2.5@0", "a:Flag:true@0",
                                   "b:Flag:true@0", "a:Count@0", "b:Count@0"}));
  // Each Count routine records its line at once and then waits 10 s, so both are still running
  // here.
  EXPECT_EQ(tw.World().RoutineCount(), 2u);
  EXPECT_EQ(LogLinesContaining("animation event \"Nobody\""), 1);

  // Idle in between is what makes the second Play restart the state; without it the call would
  // change nothing and no event would be sent again.
  p->Play("Idle");
  p->Play("Arguments");
  Advance(0.125f);
  EXPECT_EQ(LogLinesContaining("animation event \"Nobody\""), 1) << "a missing receiver is reported once";
}

TEST_F(AnimationEvents, DefaultStatePlaysOnCreationFromASceneFile) {
  tw.LoadScene(FixturesDir() + "/scenes/good.json");
  SceneObject* hero = tw.World().Find("Hero");
  ASSERT_NE(hero, nullptr);
  auto* p = hero->GetComponent<AnimationPlayer>();
  EXPECT_EQ(p->CurrentState(), "Loop");
  EXPECT_TRUE(Received().empty());
  // One frame is enough, since the first window includes time 0.
  tw.Step();
  EXPECT_EQ(TakeReceived(), (Lines{"Mark:cycle@0"}));
}

TEST_F(AnimationEvents, SetClipWithPlayOnStartPlaysTheDefaultState) {
  SceneObject* o = tw.Create("Hero");
  o->AddComponent<AnimProbe>();
  // playOnStart keeps its default here, while MakePlayer turns it off, so SetClip itself starts
  // the default state without a step.
  auto* p = o->AddComponent<AnimationPlayer>();
  p->SetClip(AnimationLibrary::Global().Get("events"));
  EXPECT_EQ(p->CurrentState(), "Loop");
}

// Nothing is expected by value; the test passes when creating, stepping and destroying the scratch
// world, and then stepping the fixture's own, all go through.
TEST_F(AnimationEvents, PlayerInAWorldWithoutTheSystemIsHarmless) {
  auto* previous = &tw.World();
  {
    World scratch;  // as when templates are checked at load
    SceneObject* o = scratch.CreateObject("Loose");
    o->AddComponent<AnimationPlayer>()->SetClip(AnimationLibrary::Global().Get("events"));
    scratch.Step(0.25f);
  }
  // The fixture's world has to be made current again before it is stepped, as another world was in
  // use in the block above.
  previous->MakeCurrent();
  Advance(0.125f);
}

}  // namespace
