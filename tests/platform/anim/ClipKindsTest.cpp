// Animation clips and sound clips are separate field kinds: one scene names both, and each
// field reads its own kind (a clash of the two reference types once read every clip as a sound).
#include <gtest/gtest.h>

#include "platform/anim/AnimTestSupport.h"
#include "platform/anim/AnimationClipRef.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipRef.h"
#include "platform/prefs/TempFolder.h"

namespace {

TEST(ClipKinds, ASceneNamesAnAnimationClipAndASoundClipAndEachIsReadAsItsOwnKind) {
  test::TestWorld tw;
  platform::AnimationLibrary::Global().SetRoot(animtest::FixturesDir());
  testsupport::TempFolder folder;
  std::string scene = folder.File("both.json");
  testsupport::TempFolder::Write(scene, R"({"objects": [{"name": "Hero", "components": [
      {"type": "AnimationPlayer", "clip": "events"},
      {"type": "AudioSource", "clip": "coin"}]}]})");
  tw.LoadScene(scene);
  platform::SceneObject* hero = tw.World().Find("Hero");
  ASSERT_NE(hero, nullptr);
  auto* player = hero->GetComponent<platform::AnimationPlayer>();
  EXPECT_TRUE(player->clip);
  EXPECT_EQ(player->CurrentState(), "Loop") << "the clip's default state";
  auto* source = hero->GetComponent<platform::AudioSource>();
  EXPECT_TRUE(source->clip);
  EXPECT_EQ(source->clip.name, "coin");
}

}  // namespace
