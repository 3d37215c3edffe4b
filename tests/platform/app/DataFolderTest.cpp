// The program and its data folder: one copy per folder, odd entries where the progress file
// belongs, and a folder that cannot be written.
#include <SDL2/SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "platform/prefs/TempFolder.h"
#include "platform/render/sdl/SdlHandles.h"
#include "platform/render/sdl/SurfaceConvert.h"
#include "platform/services/OddFiles.h"

using testsupport::TempFolder;
namespace fs = std::filesystem;

extern char** environ;

namespace {

// The status stays -1 unless the shell ended by a normal exit, so a run cut short by a signal
// cannot pass for a 0 or 1.
struct Outcome {
  int status = -1;
  std::string out, err;
};

// Runs the program to its end; the user's own settings are kept out with XDG_CONFIG_HOME.
Outcome RunGame(const TempFolder& tmp, const std::string& args) {
  // With both display variables removed, the run cannot pick up the desktop of whoever runs the
  // test. A hung program is ended after 120 seconds, and timeout then exits with 124, which fails
  // the status checks. Both streams go to fixed names in the folder, so a later run with the same
  // folder overwrites them; they are read into the Outcome before returning.
  std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME=" + tmp.Path() +
                    " timeout 120 " + STRIKEBAR_BINARY + " --headless " + args + " >" +
                    tmp.File("out.txt") + " 2>" + tmp.File("err.txt");
  int status = std::system(cmd.c_str());
  Outcome o;
  if (WIFEXITED(status)) o.status = WEXITSTATUS(status);
  o.out = TempFolder::Read(tmp.File("out.txt"));
  o.err = TempFolder::Read(tmp.File("err.txt"));
  return o;
}

// Starts a copy that runs until it is killed.
pid_t Start(const TempFolder& tmp, const std::string& dataDir) {
  // The exec matters: shell, env and program follow one another in the same process, so the pid
  // returned is the game's own and SIGKILL reaches it, not a shell in front of it.
  std::string cmd = "exec env XDG_CONFIG_HOME=" + tmp.Path() + " " + STRIKEBAR_BINARY +
                    " --headless --scene 0 --data-dir " + dataDir + " >/dev/null 2>&1";
  const char* argv[] = {"/bin/sh", "-c", cmd.c_str(), nullptr};
  pid_t pid = -1;
  // posix_spawn returns an error number rather than setting errno; any failure becomes -1, which
  // the callers' check for a pid above 0 catches.
  if (::posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return -1;
  return pid;
}

nlohmann::json Summary(const Outcome& o) {
  // The false turns off parse exceptions: output that is not JSON gives a discarded value, and the
  // check below then fails with both streams printed.
  nlohmann::json s = nlohmann::json::parse(o.out, nullptr, false);
  EXPECT_TRUE(s.is_object()) << o.out << o.err;
  return s;
}

TEST(DataFolder, ASecondCopyOnTheSameFolderSaysSoAndExits) {
  TempFolder tmp;
  std::string data = tmp.File("data");
  pid_t first = Start(tmp, data);
  ASSERT_GT(first, 0);
  // The lock comes before the progress file, so once that is written the first copy holds it.
  for (int i = 0; i < 3000 && !fs::exists(data + "/prefs"); ++i) {
    // Polling ends after 3000 waits of 10 ms, about 30 seconds, so a copy that never saves fails
    // the test instead of hanging it.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(fs::exists(data + "/prefs"));

  Outcome second = RunGame(tmp, "--frames 5 --summary json --data-dir " + data);
  EXPECT_EQ(second.status, 1);
  EXPECT_EQ(second.err, "strikebar: already running with the data folder " + data + "\n");
  EXPECT_EQ(second.out, "") << "it stops before it starts a game";

  // A crash of the holder frees the folder; so does each normal exit.
  ::kill(first, SIGKILL);
  int status = 0;
  // Waiting here makes sure the killed process is gone, and its hold on the folder with it, before
  // the next copy starts.
  ASSERT_EQ(::waitpid(first, &status, 0), first);
  // The first round follows the kill, the second follows the first round's normal exit.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    Outcome next = RunGame(tmp, "--frames 5 --summary json --data-dir " + data);
    EXPECT_EQ(next.status, 0) << next.err;
    // The default is the opposite of what is expected, so a summary without the key fails too.
    EXPECT_EQ(Summary(next).value("saved", false), true);
  }
}

TEST(DataFolder, ALinkAtTheLockFileIsReplacedSoASecondCopyIsStillRefused) {
  for (bool dangling : {false, true}) {
    SCOPED_TRACE(dangling ? "dangling link" : "link to a file elsewhere");
    TempFolder tmp;
    std::string data = tmp.File("data"), elsewhere = tmp.File("elsewhere.txt");
    fs::create_directory(data);
    if (!dangling) TempFolder::Write(elsewhere, "not ours\n");
    fs::create_symlink(elsewhere, data + "/strikebar.lock");
    pid_t first = Start(tmp, data);
    ASSERT_GT(first, 0);
    for (int i = 0; i < 3000 && !fs::exists(data + "/prefs"); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The outcome is kept and the first copy killed and reaped before anything is checked, so a
    // failed check leaves no process behind.
    Outcome second = RunGame(tmp, "--frames 5 --summary json --data-dir " + data);
    ::kill(first, SIGKILL);
    int status = 0;
    ::waitpid(first, &status, 0);
    EXPECT_EQ(second.status, 1) << second.err;
    EXPECT_EQ(second.err, "strikebar: already running with the data folder " + data + "\n");
    EXPECT_FALSE(fs::is_symlink(data + "/strikebar.lock"));
    // In the dangling case this also shows that the lock was not created through the link.
    EXPECT_EQ(fs::exists(elsewhere), !dangling) << "what the link pointed at is left as it was";
    if (!dangling) {
      EXPECT_EQ(TempFolder::Read(elsewhere), "not ours\n");
    }
  }
}

TEST(DataFolder, OddEntryAtTheProgressPathIsMovedAsideAndTheGameStarts) {
  for (const testsupport::OddFile& odd : testsupport::OddFiles()) {
    SCOPED_TRACE(odd.name);
    TempFolder tmp;
    std::string data = tmp.File("data");
    fs::create_directory(data);
    ASSERT_TRUE(odd.make(data + "/prefs", 1 << 20));
    Outcome o = RunGame(tmp, "--frames 5 --summary json --data-dir " + data);
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(Summary(o).value("saved", false), true);
    // symlink_status does not follow links, so a link to a regular file would not count as a fresh
    // store.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data + "/prefs"))) << "a fresh store is saved";
    std::string log = TempFolder::Read(data + "/strikebar.log");
    EXPECT_NE(log.find("moved to " + data + "/prefs.damaged-"), std::string::npos) << log;
  }
}

// The share of pixels in the bottom-right corner that differ between two pictures.
double CornerDifference(const std::string& a, const std::string& b) {
  // A picture that cannot be loaded gives -1, which fails the caller's lower bound.
  platform::SurfacePtr sa(IMG_Load(a.c_str())), sb(IMG_Load(b.c_str()));
  if (!sa || !sb) return -1;
  platform::RgbaImage ia = platform::ImageFromSurface(sa.get());
  platform::RgbaImage ib = platform::ImageFromSurface(sb.get());
  int differ = 0, total = 0;
  // The corner is 350 by 60 pixels, 21000 in all, so a share above 0.2 means more than 4200
  // differ. Both pictures must have the same size, since the first one's bounds index both.
  for (int y = ia.height - 60; y < ia.height; ++y) {
    for (int x = ia.width - 350; x < ia.width; ++x, ++total) {
      const uint8_t *pa = ia.At(x, y), *pb = ib.At(x, y);
      if (pa[0] != pb[0] || pa[1] != pb[1] || pa[2] != pb[2]) ++differ;
    }
  }
  return static_cast<double>(differ) / total;
}

TEST(DataFolder, AFolderThatCannotBeWrittenIsReportedInLogSummaryAndOnScreen) {
  TempFolder tmp;
  // Below a plain file nothing can be created, whoever runs the test (root included).
  TempFolder::Write(tmp.File("plain"), "x");
  // Scene, seed and frame are shared by both runs, so that the pictures can be compared pixel by
  // pixel.
  const std::string shot = " --scene 1 --seed 5 --frames 121 --at-frame 120 --summary json";
  Outcome blocked = RunGame(tmp, shot + " --verbose --screenshot " + tmp.File("blocked.png") +
                                 " --data-dir " + tmp.File("plain/data"));
  ASSERT_EQ(blocked.status, 0) << blocked.err;
  EXPECT_EQ(Summary(blocked).value("saved", true), false);
  EXPECT_NE(blocked.err.find("cannot save " + tmp.File("plain/data/prefs")), std::string::npos)
      << blocked.err;

  Outcome fine = RunGame(tmp, shot + " --screenshot " + tmp.File("fine.png") + " --data-dir " + tmp.File("data"));
  ASSERT_EQ(fine.status, 0) << fine.err;
  EXPECT_EQ(Summary(fine).value("saved", false), true);
  EXPECT_GT(CornerDifference(tmp.File("blocked.png"), tmp.File("fine.png")), 0.2)
      << "the notice covers a good part of the corner";
}

}  // namespace
