// The shipped sounds file: every sound the game names, each recognisably what it is for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

#include "ClipStats.h"
#include "platform/audio/SoundCatalogue.h"
#include "platform/core/ContentError.h"
#include "platform/core/Log.h"

using platform::AudioClipPtr;
using platform::ContentError;
using platform::SoundCatalogue;
namespace cs = clipstats;

namespace {

// The sound manager's clip fields in declaration order, then the music loop.
const std::vector<std::string> SOUND_NAMES = {
    "explosion", "miniExplosion", "smallBlast", "attackSound", "miss", "diabay", "throwSound", "chargeSound",
    "chargeSound2", "chargeSound3", "beamSound", "hit1", "dessaMultiBlast", "congratulationSound", "aura",
    "basic_beam_charge", "bigbang_fire", "skill_fire", "death_fall", "disc_skill", "finalflash",
    "finger_laaser",
    "kiexplosion", "ligntingcharge", "masscharge", "powerup", "axit", "sbc_fire", "scatter_beam", "berrin",
    "telekinesis_fire", "teleport", "lighting", "coin", "clickSound", "startSound", "music"};

// The tests share one catalogue through a static pointer that is set before the first of them and
// deleted after the last. They should only read from it, because a change made by one test would
// be seen by those that run later.
class ShippedSounds : public testing::Test {
 protected:
  // Rendering everything takes a moment; the tests of one run share it.
  static void SetUpTestSuite() {
    catalogue = new SoundCatalogue(SoundCatalogue::Load(STRIKEBAR_SOURCE_ASSETS "/sounds.json"));
  }
  static void TearDownTestSuite() {
    delete catalogue;
    catalogue = nullptr;
  }
  // Turns a missing sound into an exception carrying its name, which fails the one test instead of
  // dereferencing null. The local pointer ends with the call, so the returned reference relies on
  // the catalogue holding the clip too.
  static const platform::AudioClip& Clip(const std::string& name) {
    AudioClipPtr clip = catalogue->Get(name);
    if (!clip) throw std::runtime_error("no sound " + name);
    return *clip;
  }
  static SoundCatalogue* catalogue;
};
SoundCatalogue* ShippedSounds::catalogue = nullptr;

// The process id in the file name keeps test processes running side by side from overwriting each
// other's files. The stream is a temporary, so the text is flushed and closed before the path is
// returned. Removing the file is left to the caller.
std::string WriteTemp(const std::string& name, const std::string& text) {
  std::string path = (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + name)).string();
  std::ofstream(path) << text;
  return path;
}

}  // namespace

TEST_F(ShippedSounds, HasExactlyTheGamesSoundsEachAudibleAndUnclipped) {
  std::vector<std::string> names = catalogue->Names();
  // Compared as sets, so order is irrelevant, while a missing name and an extra one both fail.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()),
            std::set<std::string>(SOUND_NAMES.begin(), SOUND_NAMES.end()));
  for (const std::string& name : SOUND_NAMES) {
    const platform::AudioClip& clip = Clip(name);
    EXPECT_EQ(clip.name, name);
    EXPECT_LE(cs::Peak(clip), 1.0f) << name;
    EXPECT_GT(cs::Peak(clip), 0.5f) << name;
    // The peak alone would accept a single click in a silent clip; the level over the whole length
    // asks for sustained sound.
    EXPECT_GT(cs::Rms(clip, {0, clip.Samples().size()}), 0.03) << name;
    EXPECT_LE(clip.Length(), name == "music" ? 16.0f : 2.5f) << name;
  }
}

TEST_F(ShippedSounds, SoundsHaveTheShapeTheirNamesPromise) {
  // Brightness (sign changes per second) early against late shows a rise or a fall.
  struct Case {
    std::string name;
    double early, late, ratio;  // late/early brightness must be above ratio (rise) or below 1/ratio (fall)
    bool rises;
  } cases[] = {
      {"explosion", 0.02, 0.9, 2.0, false},      {"miniExplosion", 0.01, 0.35, 2.0, false},
      {"bigbang_fire", 0.02, 0.8, 2.0, false},   {"kiexplosion", 0.02, 0.7, 2.0, false},
      {"chargeSound", 0.1, 1.0, 2.0, true},      {"chargeSound2", 0.1, 1.3, 1.5, true},
      {"chargeSound3", 0.05, 0.85, 1.5, true},   {"basic_beam_charge", 0.1, 0.85, 1.5, true},
      {"masscharge", 0.3, 1.25, 1.3, true},      {"powerup", 0.02, 0.45, 1.5, true},
      {"death_fall", 0.1, 0.85, 2.0, false},     {"teleport", 0.02, 0.15, 2.0, true},
      {"finger_laaser", 0.01, 0.17, 1.5, false}, {"skill_fire", 0.01, 0.3, 1.5, false},
  };
  // With a ratio of 2, a falling sound measuring 4000 early must measure below 2000 late. With
  // 1.5, a rising one measuring 1000 early must end above 1500.
  for (const Case& c : cases) {
    const platform::AudioClip& clip = Clip(c.name);
    // Both windows are 50 ms long, so one crossing more or less shifts the result by about 20 per
    // second. A late time has to leave those 50 ms inside the clip.
    double early = cs::Crossings(clip, cs::Seconds(clip, c.early, c.early + 0.05));
    double late = cs::Crossings(clip, cs::Seconds(clip, c.late, c.late + 0.05));
    if (c.rises) EXPECT_GT(late, early * c.ratio) << c.name << " " << early << " -> " << late;
    else EXPECT_LT(late * c.ratio, early) << c.name << " " << early << " -> " << late;
  }
  EXPECT_LT(Clip("clickSound").Length(), 0.05f);
  EXPECT_LT(Clip("hit1").Length(), 0.3f);
  EXPECT_LT(Clip("attackSound").Length(), 0.3f);
  // A coin is two bright notes: the second one higher.
  const platform::AudioClip& coin = Clip("coin");
  // The two windows lie within the first and the second note. A plain tone crosses zero twice per
  // cycle, so 1500 crossings per second correspond to about 750 Hz.
  double first = cs::Crossings(coin, cs::Seconds(coin, 0.01, 0.07));
  double second = cs::Crossings(coin, cs::Seconds(coin, 0.1, 0.2));
  EXPECT_GT(first, 1500);
  EXPECT_GT(second, first * 1.2);
}

TEST_F(ShippedSounds, MusicLoopsSeamlessly) {
  const platform::AudioClip& music = Clip("music");
  EXPECT_NEAR(music.Length(), 16.0f, 1e-3);
  // The largest jump between neighbouring samples is the yardstick for the seam: going from the
  // last sample back to the first may not jump further than the music does anyway, or the repeat
  // would click.
  float largestStep = 0.0f;
  for (size_t i = 1; i < music.Samples().size(); ++i) {
    largestStep = std::max(largestStep, std::fabs(music.Samples()[i] - music.Samples()[i - 1]));
  }
  EXPECT_LE(std::fabs(music.Samples().back() - music.Samples().front()), largestStep);
  // Playing right from its first beat, with no fade that would dip at every repeat.
  EXPECT_GT(cs::Rms(music, cs::Seconds(music, 0.0, 0.05)), 0.05);
  EXPECT_GT(cs::Rms(music, cs::Seconds(music, 15.9, 16.0)), 0.02);
}

TEST_F(ShippedSounds, UnknownNameIsSilentWithAWarning) {
  // Earlier tests may have logged too, so the log is emptied to tie the warning to this lookup.
  platform::Log::Clear();
  EXPECT_EQ(catalogue->Get("thunderclap"), nullptr);
  EXPECT_TRUE(platform::Log::Contains("\"thunderclap\""));
  EXPECT_TRUE(catalogue->Has("coin"));
}

TEST(SoundCatalogue, UnreadableFilesAreContentErrors) {
  struct Case {
    std::string text, expected;
  } cases[] = {
      {"{\"coin\": ", "valid JSON"},
      {"[1, 2]", "an object of named sound presets"},
  };
  // One text is cut off in the middle and the other is valid JSON with an array at its root. Both
  // must be reported against the whole file, with its path and a description of what was expected.
  for (const Case& c : cases) {
    std::string path = WriteTemp("strikebar_sounds_test.json", c.text);
    try {
      SoundCatalogue::Load(path);
      // Reached only when Load returns without throwing.
      ADD_FAILURE() << c.text;
    } catch (const ContentError& e) {
      EXPECT_EQ(e.File(), path);
      EXPECT_EQ(e.JsonPath(), "/");  // the whole file
      EXPECT_NE(e.Expected().find(c.expected), std::string::npos) << e.what();
    }
    std::filesystem::remove(path);
  }
  // A file that does not exist raises the same exception type as one with bad content.
  EXPECT_THROW(SoundCatalogue::Load("/nonexistent/sounds.json"), ContentError);
  // An empty object is valid and gives a catalogue without names, not an error.
  std::string emptyPath = WriteTemp("strikebar_sounds_empty.json", "{}");
  EXPECT_TRUE(SoundCatalogue::Load(emptyPath).Names().empty());
  std::filesystem::remove(emptyPath);
}
