// A saver killed at random moments always leaves one complete earlier state on disk.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/TempFolder.h"

using platform::Log;
using platform::PreferenceStore;

namespace {

// Forks a child that saves preferences in a loop, kills it after a random pause and checks the
// file it left, round after round on the same path. The child writes one counter value under all
// the keys, so two differing values would reveal a mix of two saves. A pipe byte sent after the
// first save tells the parent that this round has something to find.
const char* KEYS[] = {"counter", "Coin", "HiScore", "RemoveAds", "k4", "k5", "k6", "k7"};
constexpr int ROUNDS = 200;
constexpr int MAX_SAVES_PER_CHILD = 100000;

// Child side: continues from what is on disk, tells the parent after its first save, then
// saves as fast as it can until it is killed.
[[noreturn]] void RunSaver(const std::string& path, int readyFd) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  PreferenceStore store(path);
  store.Load();
  // A missing key reads as 0, so the first round starts at 0 and later ones continue from the
  // surviving value.
  int32_t counter = store.GetInt("counter");
  for (int i = 0; i < MAX_SAVES_PER_CHILD; ++i) {
    ++counter;
    for (const char* key : KEYS) store.SetInt(key, counter);
    // Using _exit keeps the forked child from running the parent's exit handlers; codes 3 and 4
    // tell a failed save from a failed pipe write.
    if (!store.Save()) ::_exit(3);
    if (i == 0 && ::write(readyFd, "r", 1) != 1) ::_exit(4);
  }
  ::_exit(0);
}

TEST(PreferenceStoreCrash, KilledSaverLeavesOneCompleteEarlierState) {
  testsupport::TempFolder dir;
  const std::string path = dir.File("prefs");
  std::mt19937 rng(0x5eed);
  std::uniform_int_distribution<int> pauseMicros(0, 3000);
  int32_t last = 0;

  for (int round = 0; round < ROUNDS; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) RunSaver(path, fds[1]);
    ::close(fds[1]);
    char ready = 0;
    // With the parent's write end closed, a child that dies early gives end of file here instead
    // of a hang.
    bool started = ::read(fds[0], &ready, 1) == 1;
    ::close(fds[0]);
    ::usleep(static_cast<useconds_t>(pauseMicros(rng)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(started) << "the saver failed before its first save, status " << status;

    Log::Clear();
    PreferenceStore store(path);
    store.Load();
    ASSERT_TRUE(Log::Lines().empty()) << Log::Lines()[0];
    int32_t counter = store.GetInt("counter");
    for (const char* key : KEYS) {
      ASSERT_TRUE(store.HasKey(key)) << key;
      ASSERT_EQ(store.GetInt(key), counter) << key << ": a mix of two saves";
    }
    // The ready byte came after a finished save of at least last + 1, so an equal counter means
    // that save was lost.
    ASSERT_GT(counter, last) << "the first save of this round was lost or the counter went back";
    last = counter;
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    ASSERT_EQ(st.st_mode & 0777, 0600u);
  }
}

}  // namespace
