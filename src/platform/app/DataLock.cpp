// flock on the data folder's lock file, taken before the progress file is touched.
#include "platform/app/DataLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/core/Log.h"

namespace platform {

// The lock file stays behind: removing it at exit would let a copy starting meanwhile lock a
// file that a third copy can no longer see.
DataLock::~DataLock() {
  if (fd_ >= 0) ::close(fd_);
}

bool DataLock::Acquire(const std::string& folder) {
  std::string path = folder + "/" + FILE_NAME;
  // Read-only is enough for flock, and lets a lock file that already exists work in a folder
  // that has since become read-only. O_NOFOLLOW|O_NONBLOCK: a link or FIFO put there never blocks.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (fd < 0 && errno == ELOOP) {
    // A link where the lock file belongs would leave every copy unchecked: it is replaced by a
    // lock file of our own (the link goes, whatever it points at stays as it was).
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && ::unlink(path.c_str()) == 0) {
      Log::Warning("the lock file " + path + " was a link; replaced by a lock file");
    }
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  }
  if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) {
    Log::Warning("cannot open the lock file " + path + ": " + std::strerror(errno) +
                 "; running without the one-copy check");
    return true;
  }
  int rc = 0;
  while ((rc = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (rc == 0) {
    fd_ = fd;
    return true;
  }
  int error = errno;
  ::close(fd);
  if (error == EWOULDBLOCK) {
    std::fprintf(stderr, "strikebar: already running with the data folder %s\n", folder.c_str());
    Log::Info("another copy is running with the data folder " + folder + "; not starting");
    return false;
  }
  Log::Warning("cannot lock " + path + ": " + std::strerror(error) +
               "; running without the one-copy check");
  return true;
}

}  // namespace platform
