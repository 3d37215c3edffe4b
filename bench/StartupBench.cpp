// Start-up as a player meets it: the built program run to its first frame and out again, each
// run with a fresh data folder. Headless always; in a window when there is a display, once from
// nothing (the first start after an install or an update) and once with the cache folder the
// runs before left (every later start). The program is the one built beside this benchmark
// (../strikebar), or STRIKEBAR_PROGRAM. Beside it, when LÖVE is installed, the floor a window's
// start is held against: LÖVE's empty project to its first frame.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string Program() {
  if (const char* p = std::getenv("STRIKEBAR_PROGRAM")) return p;
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? "strikebar" : (self.parent_path().parent_path() / "strikebar").string();
}

// The exit status, or -1 when the program could not be started or did not exit by itself.
int Run(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid;
  int failed = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (failed) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Everything of the data folder but its cache folder, which a later start keeps.
void RemoveAllBut(const fs::path& data, const std::string& kept) {
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(data, ec))
    if (e.path().filename() != kept) fs::remove_all(e.path(), ec);
}

enum class Start { Headless, WindowCold, WindowWarm };

void StartToFirstFrame(benchmark::State& state, Start start) {
  bool window = start != Start::Headless;
  if (window && !std::getenv("DISPLAY")) {
    state.SkipWithError("no display (DISPLAY is unset)");
    return;
  }
  std::string program = Program();
  fs::path data = fs::temp_directory_path() / ("strikebar-startup-" + std::to_string(::getpid()));
  fs::remove_all(data);
  std::vector<std::string> args{program, "--frames", "1", "--data-dir", data.string()};
  if (!window) args.push_back("--headless");
  if (start == Start::WindowWarm) Run(args);  // leaves the cache the timed runs start from
  for (auto _ : state) {
    state.PauseTiming();
    if (start == Start::WindowWarm) RemoveAllBut(data, "cache");
    else fs::remove_all(data);
    state.ResumeTiming();
    if (int status = Run(args); status != 0) {
      state.SkipWithError((program + " exited with " + std::to_string(status)).c_str());
      break;
    }
  }
  fs::remove_all(data);
}
std::string OnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (!dir.empty() && ::access((dir + "/" + name).c_str(), X_OK) == 0) return dir + "/" + name;
  return "";
}

// A window of the same size without vsync, nothing but the window and graphics, one cleared frame.
void EmptyLoveProject(benchmark::State& state) {
  std::string love = OnPath("love");
  if (love.empty() || !std::getenv("DISPLAY")) {
    state.SkipWithError("no LÖVE on PATH or no display");
    return;
  }
  fs::path project = fs::temp_directory_path() / ("strikebar-love-empty-" + std::to_string(::getpid()));
  fs::create_directories(project);
  std::ofstream(project / "conf.lua") << "function love.conf(t)\n"
                                         "  for m in pairs(t.modules) do t.modules[m] = false end\n"
                                         "  t.modules.window, t.modules.graphics, t.modules.font, t.modules.image = true, true, true, true\n"
                                         "  t.window.width, t.window.height, t.window.vsync = 1280, 720, 0\n"
                                         "end\n";
  std::ofstream(project / "main.lua") << "function love.run()\n"
                                         "  return function() love.graphics.clear(0, 0, 0); love.graphics.present(); return 0 end\n"
                                         "end\n";
  for (auto _ : state)
    if (int status = Run({love, project.string()}); status != 0) {
      state.SkipWithError(("love exited with " + std::to_string(status)).c_str());
      break;
    }
  fs::remove_all(project);
}

BENCHMARK_CAPTURE(StartToFirstFrame, headless, Start::Headless)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK_CAPTURE(StartToFirstFrame, window_cold, Start::WindowCold)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK_CAPTURE(StartToFirstFrame, window_warm, Start::WindowWarm)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(EmptyLoveProject)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
