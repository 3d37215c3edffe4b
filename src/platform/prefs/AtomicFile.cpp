// Temporary file, fsync, rename, fsync of the folder.
#include "platform/prefs/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

// Saves a string by filling a temporary beside the target and renaming it into place only once its
// bytes are synced, so a failed step before the rename leaves the target untouched. Write drives
// the helpers and turns their errno values into one logged line. The file-level counters let tests
// make the write step fail on demand. A crash can orphan a temporary, which the cleanup finds by
// its name.
const char* TEMP_MARK = ".tmp-";
int injectedWriteError = 0;
int writesBeforeInjected = 0;
int writesDone = 0;

bool Fail(const std::string& what, const std::string& path, int error) {
  Log::Error("cannot save " + path + ": " + what + ": " + std::strerror(error));
  return false;
}

std::string FolderOf(const std::string& path) {
  fs::path parent = fs::path(path).parent_path();
  return parent.empty() ? "." : parent.string();
}

// Without this the rename itself may be lost on power failure even though the data was synced.
bool SyncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// Takes ownership of fd in every case.
bool WriteAndSync(int fd, const std::string& contents, int& error) {
  // With 2 writes allowed first, the counter goes 2, 1, 0 and the third call fails; resetting it
  // to 0 makes later calls fail too.
  if (injectedWriteError != 0 && writesBeforeInjected-- <= 0) {
    writesBeforeInjected = 0;
    error = injectedWriteError;
    ::close(fd);
    return false;
  }
  // From here fclose also closes fd, so only the failure path below closes it directly.
  FILE* file = ::fdopen(fd, "w");
  if (!file) {
    error = errno;
    ::close(fd);
    return false;
  }
  bool ok = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size() &&
            std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
  // Read errno before fclose can change it; a later close error is recorded only if nothing failed
  // earlier.
  if (!ok) error = errno;
  if (std::fclose(file) != 0 && ok) {
    error = errno;
    ok = false;
  }
  return ok;
}

}  // namespace

bool AtomicFile::Write(const std::string& path, const std::string& contents) {
  std::string tmpl = path + TEMP_MARK + "XXXXXX";
  // mkostemp writes the chosen name over the X's, so it needs a writable, null-terminated buffer.
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return Fail("cannot create a temporary file in " + FolderOf(path), path, errno);
  // mkostemp already asks for 0600, but an odd umask could take the owner's bits away.
  ::fchmod(fd, 0600);
  int error = 0;
  if (!WriteAndSync(fd, contents, error)) {
    ::unlink(name.data());
    return Fail("cannot write " + std::string(name.data()), path, error);
  }
  if (::rename(name.data(), path.c_str()) != 0) {
    error = errno;
    ::unlink(name.data());
    return Fail("cannot rename " + std::string(name.data()), path, error);
  }
  // The new contents are already in place, so a failed folder sync only warns and the save still
  // counts.
  if (!SyncFolder(FolderOf(path))) {
    Log::Warning("saved " + path + " but could not sync its folder: " + std::strerror(errno));
  }
  ++writesDone;
  return true;
}

void AtomicFile::InjectWriteError(int error, int afterWrites) {
  injectedWriteError = error;
  writesBeforeInjected = afterWrites;
}

int AtomicFile::WritesDone() { return writesDone; }

void AtomicFile::RemoveStaleTemporaries(const std::string& path) {
  fs::path target(path);
  std::string prefix = target.filename().string() + TEMP_MARK;
  std::error_code ec;
  // Names are gathered first because deleting while iterating may upset the directory walk.
  std::vector<fs::path> stale;
  for (fs::directory_iterator it(FolderOf(path), ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    // The 6 is the length of mkostemp's random part: for "a.json" the prefix "a.json.tmp-" has 11
    // characters, so only 17-character names match.
    if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0) {
      stale.push_back(it->path());
    }
  }
  for (const fs::path& p : stale) fs::remove(p, ec);
}

}  // namespace platform
