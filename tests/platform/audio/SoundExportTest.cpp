// Writes every shipped sound as a 16-bit WAV into $STRIKEBAR_WAV_DIR for listening; skipped without it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ClipStats.h"
#include "platform/audio/SoundCatalogue.h"

namespace cs = clipstats;

namespace {

// Writes the lowest bytes of the value, least significant first, as WAV requires, whatever the
// byte order of the machine. Put(out, 0x1234, 2) writes 34 and then 12 in hex.
void Put(std::ofstream& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void WriteWav(const platform::AudioClip& clip, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  uint32_t dataBytes = static_cast<uint32_t>(clip.Samples().size() * 2);
  out.write("RIFF", 4);
  // The RIFF size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for
  // the data chunk's header, then the samples.
  Put(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, 1, 2);  // mono
  Put(out, static_cast<uint32_t>(clip.sampleRate), 4);
  Put(out, static_cast<uint32_t>(clip.sampleRate * 2), 4);
  Put(out, 2, 2);
  Put(out, 16, 2);
  out.write("data", 4);
  Put(out, dataBytes, 4);
  for (float s : clip.Samples()) {
    // Clamping comes first because a value beyond full scale would wrap to the opposite sign in 16
    // bits. A sample of 0.5 becomes 16383.5 and rounds to 16384.
    long value = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    Put(out, static_cast<uint32_t>(static_cast<int16_t>(value)), 2);
  }
  // A fatal assertion leaves only this function, so the caller still goes on to the next sound.
  ASSERT_TRUE(out.good()) << path;
}

}  // namespace

TEST(SoundExport, WritesEverySoundAsWav) {
  const char* dir = std::getenv("STRIKEBAR_WAV_DIR");
  if (!dir || !*dir) GTEST_SKIP() << "set STRIKEBAR_WAV_DIR to a folder to write the sounds there";
  std::filesystem::create_directories(dir);
  auto catalogue = platform::SoundCatalogue::Load(STRIKEBAR_SOURCE_ASSETS "/sounds.json");
  std::printf("%-20s %7s %6s %6s %8s %8s\n", "sound", "length", "peak", "rms", "zc first", "zc last");
  for (const std::string& name : catalogue.Names()) {
    const platform::AudioClip& clip = *catalogue.Get(name);
    WriteWav(clip, (std::filesystem::path(dir) / (name + ".wav")).string());
    // The table compares the first tenth of each sound with its ninth, leaving out the very end.
    double length = clip.Length(), tenth = length / 10;
    std::printf("%-20s %6.3fs %6.3f %6.3f %8.0f %8.0f\n", name.c_str(), length, cs::Peak(clip),
                cs::Rms(clip, {0, clip.Samples().size()}), cs::Crossings(clip, cs::Seconds(clip, 0, tenth)),
                cs::Crossings(clip, cs::Seconds(clip, length - 2 * tenth, length - tenth)));
  }
}
