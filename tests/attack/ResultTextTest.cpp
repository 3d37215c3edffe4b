// The result word: the picture of each code, the pop that hides it and starts over for every
// result, and words built without a pop, a renderer or a picture for the code.
#include <gtest/gtest.h>

#include "AttackFixture.h"
#include "common/TypeText.h"
#include "platform/anim/AnimationPlayer.h"

namespace {

using attacktest::BarFixture;
using game::TypeText;

constexpr float POP = 0.5f;  // the fixture clip's length

// Tests here start with the scene settled: SetUp runs 0.6 s, longer than the 0.5 s pop, so a word
// found active later was switched on by the test's own Show. Show goes through the controller's
// static instance, which the fixture's scene must already have set.
class ResultWord : public BarFixture {
 protected:
  void SetUp() override { tw.StepSeconds(POP + 0.1f); }  // the scene's own pop has hidden the word
  void Show(int32_t code) { game::ResultTextControler::instance->ShowInfoText(code); }
};

TEST_F(ResultWord, TheWordHidesItselfAfterTheScenesStart) { EXPECT_FALSE(Word().ActiveSelf()); }

TEST_F(ResultWord, EachCodeShowsItsPictureAndHidesAfterThePop) {
  struct Case {
    int32_t code;
    const char* picture;
  } cases[] = {{TypeText::TYPE_MISS, "MISS"},
               {TypeText::TYPE_ATTACK, "ATTACK"},
               {TypeText::TYPE_DEFEND, "DEFEND"},
               {TypeText::TYPE_SUCCESS, "SUCCESS"},
               {TypeText::TYPE_FAIL, "FAIL"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    Show(c.code);
    EXPECT_TRUE(Word().ActiveSelf());
    EXPECT_EQ(Picture(), c.picture);
    // Steps 0.4 s into the 0.5 s pop, where the word must still show; the next 0.2 s reach 0.6 s,
    // past its end. The word is thus hidden again before the next case.
    tw.StepSeconds(POP - 0.1f);
    EXPECT_TRUE(Word().ActiveSelf());
    tw.StepSeconds(0.2f);
    EXPECT_FALSE(Word().ActiveSelf());
  }
}

TEST_F(ResultWord, ASecondResultReplacesThePictureAndPopsAgain) {
  Show(TypeText::TYPE_ATTACK);
  tw.StepSeconds(POP - 0.1f);
  Show(TypeText::TYPE_MISS);
  EXPECT_EQ(Picture(), "MISS");
  // The second result came at 0.4 s, so this is 0.7 s after the first but only 0.3 s into the
  // second pop. A pop that had not started over would have hidden the word by now. The next step
  // reaches 0.6 s of the second.
  tw.StepSeconds(0.3f);  // past the first pop's end
  EXPECT_TRUE(Word().ActiveSelf());
  EXPECT_EQ(Picture(), "MISS");
  tw.StepSeconds(0.3f);
  EXPECT_FALSE(Word().ActiveSelf());
}

TEST_F(ResultWord, ACodeWithoutAPictureIsLoggedAndShowsTheLastOne) {
  Show(TypeText::TYPE_SUCCESS);
  for (int32_t code : {5, -1}) {
    Show(code);
    EXPECT_EQ(Picture(), "SUCCESS");
  }
  EXPECT_TRUE(tw.LogContains("textSprite has no picture for result 5"));
  EXPECT_TRUE(tw.LogContains("textSprite has no picture for result -1"));
}

// Words built in code, without the fixture's pop.
class ResultWordBare : public ::testing::Test {
 protected:
  // Must stay the first member: the initializers below run in declaration order and create their
  // objects in this world.
  test::TestWorld tw;
  platform::SceneObject* word = tw.Create("Word");
  platform::SceneObject* holder = tw.Create("ResultWord");
  game::ResultTextControler* results = holder->AddComponent<game::ResultTextControler>();

  // Sets the active state before adding components, so with startActive false they join a word
  // that is already off. The order of the pictures matters: each stands at the index of its code,
  // as ATTACK does at 1.
  void Build(bool renderer, bool startActive) {
    word->SetActive(startActive);
    if (renderer) word->AddComponent<platform::SpriteRenderer>();
    word->AddComponent<game::ResultText>()->textSprite = {"MISS", "ATTACK", "DEFEND", "SUCCESS", "FAIL"};
    results->resultText = word;
  }
  // Needs a word built with a renderer, since the pointer is not checked.
  std::string Picture() { return word->GetComponent<platform::SpriteRenderer>()->Sprite(); }
};

TEST_F(ResultWordBare, WithoutAPopTheWordStaysUntilTheNextResult) {
  Build(true, true);
  tw.Step();
  results->ShowInfoText(TypeText::TYPE_FAIL);
  tw.StepSeconds(2);
  EXPECT_TRUE(word->ActiveSelf());
  EXPECT_EQ(Picture(), "FAIL");
  EXPECT_TRUE(tw.LogContains("has no animation player with a clip"));

  word->AddComponent<platform::AnimationPlayer>();  // a player without a clip
  results->ShowInfoText(TypeText::TYPE_MISS);
  tw.Step();
  EXPECT_EQ(Picture(), "MISS");
}

TEST_F(ResultWordBare, AWordSwitchedOffBeforeItsFirstFrameStillShowsTheRightPicture) {
  Build(true, false);
  tw.Step();
  results->ShowInfoText(TypeText::TYPE_DEFEND);
  // No frame runs after the call, so both checks see what ShowInfoText did by itself.
  EXPECT_TRUE(word->ActiveSelf());
  EXPECT_EQ(Picture(), "DEFEND");
}

TEST_F(ResultWordBare, MissingRendererOrWordIsLoggedNotFatal) {
  Build(false, true);
  tw.Step();
  results->ShowInfoText(TypeText::TYPE_ATTACK);
  EXPECT_TRUE(tw.LogContains("no SpriteRenderer to show result 1"));
  // Drops only the controller's reference, so the next call takes the missing-word path instead of
  // the missing-renderer one.
  results->resultText.Reset();
  results->ShowInfoText(TypeText::TYPE_ATTACK);
  EXPECT_TRUE(tw.LogContains("resultText is not set"));
}

}  // namespace
