// Reading only regular files of a bounded size, without blocking on what is not one.
#include "platform/services/RegularFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/prefs/TempFolder.h"
#include "platform/services/OddFiles.h"

using platform::ReadRegularFile;
using Status = platform::RegularFileRead::Status;
using testsupport::TempFolder;

namespace {

// Puts files, links and odd objects into a fresh temporary folder and checks the status, text and
// problem ReadRegularFile returns for them. The limit is small so that a test can cheaply hit it
// exactly or pass it by one byte.
constexpr size_t LIMIT = 64;

TEST(RegularFile, ReadsRegularFilesUpToTheLimitThroughLinks) {
  TempFolder dir;
  // The limit is inclusive: 64 bytes are read in full, 65 are too large.
  std::string exact(LIMIT, 'x');
  TempFolder::Write(dir.File("exact"), exact);
  ASSERT_EQ(::symlink(dir.File("exact").c_str(), dir.File("link").c_str()), 0);
  for (const char* name : {"exact", "link"}) {
    SCOPED_TRACE(name);
    platform::RegularFileRead r = ReadRegularFile(dir.File(name), LIMIT);
    EXPECT_EQ(r.status, Status::Ok) << r.problem;
    EXPECT_EQ(r.text, exact);
  }
  TempFolder::Write(dir.File("empty"), "");
  EXPECT_EQ(ReadRegularFile(dir.File("empty"), LIMIT).status, Status::Ok);
}

TEST(RegularFile, MissingAndDanglingAreMissing) {
  TempFolder dir;
  ASSERT_EQ(::symlink(dir.File("nowhere").c_str(), dir.File("dangling").c_str()), 0);
  for (const char* name : {"absent", "dangling"}) {
    SCOPED_TRACE(name);
    platform::RegularFileRead r = ReadRegularFile(dir.File(name), LIMIT);
    EXPECT_EQ(r.status, Status::Missing);
    // Absence is reported by the status alone, with no problem text.
    EXPECT_TRUE(r.problem.empty());
  }
  TempFolder::Write(dir.File("plain"), "x");
  // The parent here is a plain file, so the lookup fails with "not a directory" rather than "no
  // such file" and counts as a failure, not as missing.
  EXPECT_EQ(ReadRegularFile(dir.File("plain/below"), LIMIT).status, Status::Failed);
}

TEST(RegularFile, RefusesWhatIsNotASmallRegularFileWithoutBlocking) {
  for (const testsupport::OddFile& odd : testsupport::OddFiles()) {
    SCOPED_TRACE(odd.name);
    TempFolder dir;
    // Every kind is made at the same path, hence a new folder per pass. Opening a FIFO for reading
    // normally waits for a writer, so a plain open would hang here.
    ASSERT_TRUE(odd.make(dir.File("f"), LIMIT));
    platform::RegularFileRead r = ReadRegularFile(dir.File("f"), LIMIT);
    // The kind is told by its wording in OddFiles; changing "larger than the limit" there changes
    // the status expected here.
    bool oversized = std::string(odd.named).find("limit") != std::string::npos;
    EXPECT_EQ(r.status, oversized ? Status::TooLarge : Status::NotRegular);
    EXPECT_NE(r.problem.find(odd.named), std::string::npos) << r.problem;
    EXPECT_TRUE(r.text.empty());
  }
}

}  // namespace
