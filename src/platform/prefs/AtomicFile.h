// Replaces a file's whole content so that a crash at any moment leaves the old or the new file.
#pragma once

#include <string>

namespace platform {

class AtomicFile {
 public:
  // Writes contents to a fresh temporary (mode 0600) beside path, syncs it, renames it over path
  // and syncs the folder. On failure logs one error line, removes the temporary, returns false
  // and leaves path as it was.
  static bool Write(const std::string& path, const std::string& contents);
  // Temporaries orphaned by a crash during Write; safe to delete when no write is under way.
  static void RemoveStaleTemporaries(const std::string& path);
  // For tests: while non-zero, every Write fails at its write step with this errno (ENOSPC for a
  // full disk, EROFS for a read-only one), cleaning up as a real failure does. With afterWrites,
  // that many Writes succeed first: what the disk holds then is what a kill at that write leaves.
  static void InjectWriteError(int error, int afterWrites = 0);
  // For tests: Writes that reached the disk since the start.
  static int WritesDone();
};

}  // namespace platform
