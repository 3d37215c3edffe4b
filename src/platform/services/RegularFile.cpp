// open once, fstat the descriptor, read at most one byte past the limit.
#include "platform/services/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {
namespace {

using Status = RegularFileRead::Status;

RegularFileRead Refuse(Status status, std::string problem) {
  RegularFileRead r;
  r.status = status;
  r.problem = std::move(problem);
  return r;
}

const char* KindOf(mode_t mode) {
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

std::string TooLarge(size_t maxBytes) {
  return "larger than the limit of " + std::to_string(maxBytes) + " bytes";
}

// Reads until end of file or one byte past maxBytes; false with errno set on a read error.
bool ReadBounded(int fd, size_t maxBytes, std::string& text) {
  char chunk[16384];
  while (text.size() <= maxBytes) {
    size_t want = std::min(sizeof chunk, maxBytes + 1 - text.size());
    ssize_t n = ::read(fd, chunk, want);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    text.append(chunk, static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

RegularFileRead ReadRegularFile(const std::string& path, size_t maxBytes) {
  // Non-blocking, so opening a FIFO returns at once instead of waiting for a writer; without a
  // controlling terminal, so opening a tty takes nothing over. Neither matters for a regular file.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    int error = errno;
    if (error == ENOENT) return Refuse(Status::Missing, "");
    return Refuse(Status::Failed, std::string("cannot open it: ") + std::strerror(error));
  }
  struct stat st {};
  RegularFileRead r;
  if (::fstat(fd, &st) != 0) {
    r = Refuse(Status::Failed, std::string("cannot inspect it: ") + std::strerror(errno));
  } else if (!S_ISREG(st.st_mode)) {
    r = Refuse(Status::NotRegular, std::string("it is ") + KindOf(st.st_mode) + ", not a regular file");
  } else if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    r = Refuse(Status::TooLarge, "it is " + std::to_string(st.st_size) + " bytes, " + TooLarge(maxBytes));
  } else if (!ReadBounded(fd, maxBytes, r.text)) {
    r = Refuse(Status::Failed, std::string("cannot read it: ") + std::strerror(errno));
  } else if (r.text.size() > maxBytes) {
    r = Refuse(Status::TooLarge, "it grew while being read, " + TooLarge(maxBytes));
  } else {
    r.status = Status::Ok;
  }
  ::close(fd);
  return r;
}

}  // namespace platform
