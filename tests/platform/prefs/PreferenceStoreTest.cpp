// The preference store's file round trip, damaged files and failed saves.
#include "platform/prefs/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <climits>
#include <filesystem>
#include <functional>

#include "platform/core/Log.h"
#include "platform/prefs/AtomicFile.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/TempFolder.h"
#include "platform/services/OddFiles.h"

using platform::Log;
using platform::PreferenceStore;
using platform::Prefs;
using testsupport::TempFolder;
namespace fs = std::filesystem;

namespace {

// Masking with 07777 drops the file type bits, so the result compares directly with a mode such as
// 0600. A path that cannot be examined gives 0.
unsigned ModeOf(const std::string& file) {
  struct stat st {};
  return ::stat(file.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Lists bare names at the top level only. They are sorted because a directory iterator promises no
// order and the tests compare whole vectors.
std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The log and the injected write error outlast a single test. Clearing the error in TearDown also
// covers a test that an ASSERT ends early, which would otherwise leave later saves failing.
class PreferenceStoreTest : public testing::Test {
 protected:
  void SetUp() override { Log::Clear(); }
  void TearDown() override { platform::AtomicFile::InjectWriteError(0); }
  // Must stay above path, whose initializer uses it: members are initialized in the order they are
  // declared.
  TempFolder dir;
  std::string path = dir.File("prefs");
};

TEST_F(PreferenceStoreTest, RoundTripThroughFileOwnerOnly) {
  PreferenceStore store(path);
  store.Load();
  EXPECT_TRUE(Log::Lines().empty()) << "a missing file is simply an empty store";
  EXPECT_FALSE(store.HasKey("Coin"));
  EXPECT_EQ(store.GetInt("Coin"), 0);

  store.SetInt("Coin", 1000);
  store.SetInt("Low", INT32_MIN);
  store.SetInt("High", INT32_MAX);
  // A stored zero and a missing key both read as 0 through GetInt, so only HasKey can show that
  // this one survived the file.
  store.SetInt("Zero", 0);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(ModeOf(path), 0600u);
  EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{"prefs"}) << "no temporary left";

  PreferenceStore reread(path);
  reread.Load();
  EXPECT_EQ(reread.Values(), store.Values());
  EXPECT_TRUE(reread.HasKey("Zero"));

  reread.DeleteKey("Coin");
  EXPECT_FALSE(reread.HasKey("Coin"));
  EXPECT_EQ(reread.GetInt("Coin"), 0);
  EXPECT_EQ(reread.GetInt("High"), INT32_MAX);
}

TEST_F(PreferenceStoreTest, DeleteAllErasesTheFileToo) {
  PreferenceStore store(path);
  store.SetInt("Coin", 5);
  ASSERT_TRUE(store.Save());
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("Coin"));
  // Nothing is saved after DeleteAll, so a second store on the same path shows what DeleteAll
  // itself did to the disk.
  PreferenceStore reread(path);
  reread.SetInt("stale", 1);
  reread.Load();
  EXPECT_TRUE(reread.Values().empty()) << "Load replaces what was in memory";
}

TEST_F(PreferenceStoreTest, DamagedFileIsMovedAsideAndStoreStartsEmpty) {
  // A valid file cut off just before its values object. Adding an entry of badValues and a closing
  // brace gives a file whose only flaw is that one value.
  const std::string good = R"({"format":"strikebar-prefs","version":1,"values":)";
  const char* cases[] = {
      "", "{", "not json", "[1,2]", "42",
      R"({"format":"other","version":1,"values":{}})",
      R"({"format":"strikebar-prefs","version":2,"values":{}})",
      R"({"format":"strikebar-prefs","version":1})",
      R"({"format":"strikebar-prefs","version":1,"values":[]})",
  };
  // The two large numbers lie one past each end of the 32-bit range: INT32_MAX is 2147483647 and
  // INT32_MIN is -2147483648. They must count as damage, not be clamped or wrapped, and one bad
  // value condemns the whole file.
  const char* badValues[] = {R"({"a":1.5})", R"({"a":"3"})", R"({"a":true})", R"({"a":null})",
                             R"({"a":2147483648})", R"({"a":-2147483649})", R"({"a":{}})"};
  std::vector<std::string> contents(std::begin(cases), std::end(cases));
  for (const char* v : badValues) contents.push_back(good + v + "}");

  for (const std::string& text : contents) {
    SCOPED_TRACE(text);
    // A new folder for each case, so the single name found in it afterwards can only be the copy
    // moved aside.
    TempFolder folder;
    std::string file = folder.File("prefs");
    TempFolder::Write(file, text);
    Log::Clear();
    PreferenceStore store(file);
    store.SetInt("before", 1);
    store.Load();
    EXPECT_TRUE(store.Values().empty());
    EXPECT_FALSE(fs::exists(file));
    std::vector<std::string> names = FilesIn(folder.Path());
    ASSERT_EQ(names.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the name begins with the prefix.
    EXPECT_EQ(names[0].rfind("prefs.damaged-", 0), 0u) << names[0];
    EXPECT_EQ(TempFolder::Read(folder.File(names[0])), text) << "kept as it was, for inspection";
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].find(file), std::string::npos);
    EXPECT_NE(Log::Lines()[0].find(folder.File(names[0])), std::string::npos);
    store.SetInt("after", 2);
    EXPECT_TRUE(store.Save());
  }
}

TEST_F(PreferenceStoreTest, SecondDamageInTheSameSecondKeepsBothCopies) {
  // Both passes damage the same path back to back. If the second copy took the first one's name,
  // only one file would be left.
  for (int i = 0; i < 2; ++i) {
    TempFolder::Write(path, "broken " + std::to_string(i));
    PreferenceStore(path).Load();
  }
  EXPECT_EQ(FilesIn(dir.Path()).size(), 2u);
}

TEST_F(PreferenceStoreTest, FailedSaveLogsAndKeepsValues) {
  struct Case {
    const char* name;
    std::function<std::string(const TempFolder&)> setUp;  // returns the store's path
  } cases[] = {
      {"folder removed", [](const TempFolder& f) {
         // Created and removed again, which leaves a path whose parent folder does not exist.
         fs::create_directory(f.File("gone"));
         fs::remove(f.File("gone"));
         return f.File("gone/prefs");
       }},
      {"a folder in the way", [](const TempFolder& f) {
         // A folder holding an entry stands at the store's own path, so no regular file can be
         // opened for writing there or renamed over it.
         fs::create_directories(f.File("prefs/inside"));
         return f.File("prefs");
       }},
      {"parent is a file", [](const TempFolder& f) {
         TempFolder::Write(f.File("plain"), "x");
         return f.File("plain/prefs");
       }},
      {"folder not writable", [](const TempFolder& f) {
         fs::create_directory(f.File("locked"));
         // Without the write permission the folder can still be listed and entered, but no file
         // can be created in it, not even a temporary one.
         fs::permissions(f.File("locked"), fs::perms::owner_read | fs::perms::owner_exec);
         return f.File("locked/prefs");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (std::string(c.name) == "folder not writable" && ::geteuid() == 0) continue;  // root writes anyway
    TempFolder folder;
    std::string file = c.setUp(folder);
    // Taken after setUp, so what the case itself created is not mistaken for something the failed
    // save left.
    std::vector<std::string> before = FilesIn(folder.Path());
    Log::Clear();
    PreferenceStore store(file);
    store.SetInt("Coin", 7);
    EXPECT_FALSE(store.Save());
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].find("cannot save " + file), std::string::npos) << Log::Lines()[0];
    EXPECT_EQ(store.GetInt("Coin"), 7);
    EXPECT_EQ(FilesIn(folder.Path()), before) << "no temporary left behind";
  }
}

TEST_F(PreferenceStoreTest, WhatIsNotASmallRegularFileIsMovedAsideUnread) {
  for (const testsupport::OddFile& odd : testsupport::OddFiles()) {
    SCOPED_TRACE(odd.name);
    TempFolder folder;
    std::string file = folder.File("prefs");
    ASSERT_TRUE(odd.make(file, PreferenceStore::MAX_FILE_BYTES));
    std::vector<std::string> before = FilesIn(folder.Path());
    Log::Clear();
    PreferenceStore store(file);
    store.Load();
    EXPECT_TRUE(store.Values().empty());
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].find(odd.named), std::string::npos) << Log::Lines()[0];
    EXPECT_NE(Log::Lines()[0].find("moved to"), std::string::npos) << Log::Lines()[0];
    // The entry itself is moved, never what a link points at.
    EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
    std::vector<std::string> after = FilesIn(folder.Path());
    // Compared with the count before the load rather than with 1, so a case may put more than one
    // entry in the folder.
    EXPECT_EQ(after.size(), before.size());
    store.SetInt("Coin", 3);
    ASSERT_TRUE(store.Save());
    // symlink_status does not follow links, so this fails if the save wrote through a link instead
    // of leaving a plain file at the path.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
  }
  EXPECT_TRUE(fs::exists("/dev/zero"));
}

TEST_F(PreferenceStoreTest, AFileOfExactlyTheLimitLoads) {
  std::string text = R"({"format":"strikebar-prefs","version":1,"values":{"Coin":12}})";
  // JSON allows trailing spaces, so the padding brings the file to exactly the limit without
  // changing its meaning. The limit itself is still accepted.
  text.resize(PreferenceStore::MAX_FILE_BYTES, ' ');
  TempFolder::Write(path, text);
  PreferenceStore store(path);
  store.Load();
  EXPECT_EQ(store.GetInt("Coin"), 12);
  EXPECT_TRUE(Log::Lines().empty());
}

// A full disk or a read-only one: the values stay in memory and the first save that gets
// through writes all of them.
TEST_F(PreferenceStoreTest, FailedSavesKeepEveryCoinUntilASaveReachesTheDisk) {
  for (int error : {ENOSPC, EROFS}) {
    SCOPED_TRACE(std::strerror(error));
    TempFolder folder;
    std::string file = folder.File("prefs");
    PreferenceStore store(file);
    EXPECT_TRUE(store.LastSaveReachedDisk()) << "nothing has failed yet";
    store.SetInt("Coin", 100);
    ASSERT_TRUE(store.Save());
    std::string onDisk = TempFolder::Read(file);

    // The error stays in force until it is set back to 0, so both saves and the retry below fail.
    // Those are the 3 failures the log counts later.
    platform::AtomicFile::InjectWriteError(error);
    Log::Clear();
    store.SetInt("Coin", 500);
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.LastSaveReachedDisk());
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].find(std::strerror(error)), std::string::npos) << Log::Lines()[0];
    store.SetInt("HiScore", 7);
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.RetryFailedSave());
    EXPECT_EQ(TempFolder::Read(file), onDisk) << "the old file stays whole";
    EXPECT_EQ(FilesIn(folder.Path()), std::vector<std::string>{"prefs"});

    platform::AtomicFile::InjectWriteError(0);
    // No value is set between the failures and this call, so the 500 and the 7 read back below
    // come from what the store kept in memory.
    EXPECT_TRUE(store.RetryFailedSave());
    EXPECT_TRUE(store.LastSaveReachedDisk());
    EXPECT_TRUE(Log::Contains("after 3 failed saves"));
    PreferenceStore reread(file);
    reread.Load();
    EXPECT_EQ(reread.GetInt("Coin"), 500);
    EXPECT_EQ(reread.GetInt("HiScore"), 7);

    // With the error back in place an attempted write would fail, so a true result here means none
    // was attempted.
    platform::AtomicFile::InjectWriteError(error);
    EXPECT_TRUE(store.RetryFailedSave()) << "nothing to retry, so nothing is written";
    EXPECT_TRUE(store.LastSaveReachedDisk());
    platform::AtomicFile::InjectWriteError(0);
  }
}

// Where the written file is copied on later (the browser), a copy that fails is a failed save:
// the notice shows, and the next retry writes (and so copies) everything again.
TEST_F(PreferenceStoreTest, AWrittenFileThatWasNotKeptCountsAsAFailedSave) {
  TempFolder folder;
  PreferenceStore store(folder.File("prefs"));
  store.SetInt("Coin", 40);
  ASSERT_TRUE(store.Save());
  Log::Clear();
  // Arrives after Save has already returned true and turns that success into a failure. It counts
  // as the 1 failed save in the log line below.
  store.NoteKeepFailed("the browser's storage could not be written");
  EXPECT_FALSE(store.LastSaveReachedDisk());
  EXPECT_TRUE(Log::Contains("cannot save " + folder.File("prefs") + ": the browser's storage could not be written"));
  EXPECT_TRUE(store.RetryFailedSave());
  EXPECT_TRUE(store.LastSaveReachedDisk());
  EXPECT_TRUE(Log::Contains("after 1 failed save"));
}

TEST_F(PreferenceStoreTest, LoadClearsTemporariesOrphanedByACrash) {
  // Only this name has both the store's file name and a six-character suffix. The next has seven
  // characters after the dash and the third belongs to another file, so both must survive.
  TempFolder::Write(dir.File("prefs.tmp-Ab12Cd"), "half");
  TempFolder::Write(dir.File("prefs.tmp-notmine"), "other");
  TempFolder::Write(dir.File("other.tmp-Ab12Cd"), "other");
  PreferenceStore(path).Load();
  EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::string>{"other.tmp-Ab12Cd", "prefs.tmp-notmine"}));
}

TEST_F(PreferenceStoreTest, MemoryOnlyStoreAndFacade) {
  // With no path, Save succeeds without keeping anything for later, and Load still replaces the
  // values in memory, here with none.
  PreferenceStore memory;
  memory.SetInt("a", 1);
  EXPECT_TRUE(memory.Save());
  memory.Load();
  EXPECT_TRUE(memory.Values().empty());

  // With no store installed, Prefs keeps values of its own. They are hidden while a store is in
  // use, not copied into it, and show again afterwards.
  Prefs::Use(nullptr);
  Prefs::SetInt("x", 3);
  EXPECT_EQ(Prefs::GetInt("x"), 3) << "works with no store installed";
  PreferenceStore store(path);
  Prefs::Use(&store);
  EXPECT_FALSE(Prefs::HasKey("x"));
  Prefs::SetInt("y", 4);
  EXPECT_TRUE(Prefs::Save());
  EXPECT_EQ(store.GetInt("y"), 4);
  Prefs::DeleteKey("y");
  EXPECT_FALSE(store.HasKey("y"));
  // Prefs works on the installed store itself, so this local must be uninstalled before it goes
  // out of scope.
  Prefs::Use(nullptr);
  EXPECT_EQ(Prefs::GetInt("x"), 3);
  // Empties the values Prefs holds itself, which would otherwise carry over into later tests.
  Prefs::DeleteAll();
  EXPECT_FALSE(Prefs::HasKey("x"));
}

}  // namespace

namespace {

TEST_F(PreferenceStoreTest, ASaveScopeWritesOnceAtTheEndOfTheOutermostScope) {
  PreferenceStore store(path);
  store.Load();
  // Reads through a new store, so it sees the file and not the values in memory. A missing file or
  // key gives 0.
  auto onDisk = [this](const std::string& key) {
    PreferenceStore reopened(path);
    reopened.Load();
    return reopened.GetInt(key);
  };
  // The counter is not tied to one store, so the checks compare it with this starting value.
  int writes = platform::AtomicFile::WritesDone();
  {
    PreferenceStore::SaveScope outer(store);
    store.SetInt("Coin", 30);
    // Inside a scope true means only that the save was accepted; the write waits for the outermost
    // scope to end.
    EXPECT_TRUE(store.Save());
    {
      PreferenceStore::SaveScope inner(store);
      store.SetInt("claimed", 1);
      store.Save();
    }
    EXPECT_EQ(platform::AtomicFile::WritesDone(), writes) << "the inner scope's end does not save";
    EXPECT_EQ(onDisk("Coin"), 0);
  }
  // Two Save calls in two nested scopes end as one write that holds both keys.
  EXPECT_EQ(platform::AtomicFile::WritesDone(), writes + 1);
  EXPECT_EQ(onDisk("Coin"), 30);
  EXPECT_EQ(onDisk("claimed"), 1);
  { PreferenceStore::SaveScope idle(store); }
  EXPECT_EQ(platform::AtomicFile::WritesDone(), writes + 1) << "a scope without a save writes nothing";
  // A scope whose one save fails leaves the file as before, and the values for the next save.
  platform::AtomicFile::InjectWriteError(ENOSPC);
  {
    PreferenceStore::SaveScope failing(store);
    store.SetInt("Coin", 80);
    // The write is attempted at the closing brace, so the injected error may be cleared only after
    // the scope ends.
    store.Save();
  }
  platform::AtomicFile::InjectWriteError(0);
  // A scope's end returns no result, so a failed write shows only through the store's own state.
  EXPECT_FALSE(store.LastSaveReachedDisk());
  EXPECT_EQ(onDisk("Coin"), 30);
  EXPECT_TRUE(store.RetryFailedSave());
  EXPECT_EQ(onDisk("Coin"), 80);
}

}  // namespace
