// One game per data folder: an advisory lock on a file in the folder, held for the whole run.
#pragma once

#include <string>

namespace platform {

class DataLock {
 public:
  static constexpr const char* FILE_NAME = "strikebar.lock";

  DataLock() = default;
  ~DataLock();  // releases the lock; the system also drops it when the process dies
  DataLock(const DataLock&) = delete;
  DataLock& operator=(const DataLock&) = delete;

  // False, after one line on stderr naming the folder, when another copy holds the folder.
  // A folder where no lock file can be made (read-only, missing) is logged and let through: the
  // game then cannot save there either, and says so.
  bool Acquire(const std::string& folder);
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace platform
