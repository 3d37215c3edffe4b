// Reads a small file that lives outside the game's own assets (progress, the user's settings):
// only a regular file of a bounded size, opened once and checked on the open descriptor.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

struct RegularFileRead {
  enum class Status { Ok, Missing, NotRegular, TooLarge, Failed };
  Status status = Status::Failed;
  std::string text;     // the whole file, when Ok
  std::string problem;  // why it was refused, for a log line (empty when Ok or Missing)
};

// Follows a symlink only to a regular file: a FIFO, device, socket or folder is refused without
// blocking or reading from it, and so is a file larger than maxBytes (also one that grows past
// the limit while it is read). A missing file, or a dangling symlink, is Missing.
RegularFileRead ReadRegularFile(const std::string& path, size_t maxBytes);

}  // namespace platform
