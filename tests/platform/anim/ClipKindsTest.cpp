// Animation clips and sound clips are different field kinds that can meet in one class.
#include <gtest/gtest.h>

#include "platform/anim/AnimationPlayer.h"
#include "platform/audio/AudioSource.h"

namespace {

TEST(ClipKinds, AnimationAndSoundClipsKeepTheirOwnReaders) {
  EXPECT_EQ(platform::FieldTraits<platform::AnimationClipRef>::Name(), "animation clip");
  EXPECT_EQ(platform::FieldTraits<platform::ClipRef>::Name(), "sound clip");
  static_assert(!std::is_same_v<decltype(platform::AnimationPlayer::clip), decltype(platform::AudioSource::clip)>);
}

}  // namespace
