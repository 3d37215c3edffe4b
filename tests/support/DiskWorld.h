// A test world whose preference store is a file in a fresh temporary folder, and that file read
// back as the next start of the game reads it: what a test sees there is what reached the disk.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/TempFolder.h"
#include "support/TestWorld.h"

namespace test {

class DiskWorld {
 public:
  explicit DiskWorld(uint64_t seed = 1) : world_(std::make_unique<TestWorld>(seed, PrefsFile())) {}

  TestWorld& World() { return *world_; }
  std::string PrefsFile() const { return folder_.File("prefs"); }

  // Every value in the file, read by a store of its own (nothing the running world holds).
  std::map<std::string, int32_t> OnDisk() const {
    platform::PreferenceStore reopened(PrefsFile());
    reopened.Load();
    return reopened.Values();
  }
  bool OnDiskHas(const std::string& key) const { return OnDisk().count(key) > 0; }
  // The value in the file; 0 for a key it lacks, as the game reads one.
  int32_t OnDisk(const std::string& key) const {
    auto values = OnDisk();
    auto it = values.find(key);
    return it == values.end() ? 0 : it->second;
  }

  // Ends this world without saving anything more, as a killed game ends, and starts the next
  // one on the same file.
  TestWorld& Restart(uint64_t seed = 1) {
    world_.reset();
    world_ = std::make_unique<TestWorld>(seed, PrefsFile());
    return *world_;
  }

 private:
  testsupport::TempFolder folder_;  // before the world: the world's store names a file in it
  std::unique_ptr<TestWorld> world_;
};

}  // namespace test
