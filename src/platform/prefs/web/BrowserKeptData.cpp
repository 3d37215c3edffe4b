// The browser keeps the data folder in IndexedDB (see web/storage.js); this side waits for the
// copies and hands their outcome to the game.
#include <emscripten.h>

#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/prefs/KeptData.h"

extern "C" {
void strikebar_storage_load(const char* dir);
void strikebar_storage_keep();
}

namespace platform {

namespace {

struct Waiting {
  std::function<void()> ready;
  std::vector<std::function<void(const std::string&)>> failed;  // the saves of the copy in flight
};

Waiting& State() {
  static Waiting waiting;
  return waiting;
}

}  // namespace

void LoadKeptData(const std::string& dir, std::function<void()> ready) {
  State().ready = std::move(ready);
  strikebar_storage_load(dir.c_str());
}

void KeepData(std::function<void(const std::string&)> failed) {
  State().failed.push_back(std::move(failed));
  strikebar_storage_keep();
}

}  // namespace platform

extern "C" {

EMSCRIPTEN_KEEPALIVE void strikebar_storage_loaded(int ok) {
  if (!ok) platform::Log::Error("the browser's storage could not be read: playing without saved progress");
  auto ready = std::exchange(platform::State().ready, {});
  if (ready) ready();
}

EMSCRIPTEN_KEEPALIVE void strikebar_storage_kept(int ok) {
  auto failed = std::exchange(platform::State().failed, {});
  if (ok) return;
  for (auto& report : failed) {
    if (report) report("the browser's storage could not be written");
  }
}

}  // extern "C"
