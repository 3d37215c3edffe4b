// ALSA's own complaints (here about a device that does not exist, as "default" is on a machine
// without a sound card) land in the debug log, not on the terminal.
#include <alsa/asoundlib.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include "platform/audio/sdl/QuietAlsa.h"
#include "platform/core/Log.h"

using namespace platform;

TEST(QuietAlsa, LibraryMessagesGoToTheLogOnly) {
  Log::Clear();
  RouteAlsaMessagesToLog();
  std::fflush(stderr);
  int saved = dup(STDERR_FILENO);
  FILE* capture = std::tmpfile();
  ASSERT_TRUE(capture);
  dup2(fileno(capture), STDERR_FILENO);
  snd_pcm_t* pcm = nullptr;
  int rc = snd_pcm_open(&pcm, "no_such_strikebar_device", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  if (rc == 0) snd_pcm_close(pcm);
  EXPECT_LT(rc, 0);
  EXPECT_EQ(std::ftell(capture), 0) << "ALSA wrote to stderr";
  std::fclose(capture);
  EXPECT_TRUE(Log::Contains("ALSA: ")) << "the message reached the log";
  EXPECT_TRUE(Log::Contains("no_such_strikebar_device"));
}
