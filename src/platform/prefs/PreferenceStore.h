// The player's preference store: 32-bit integers under string keys, saved atomically to one file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace platform {

class PreferenceStore {
 public:
  // An empty path keeps the store in memory only (Load and Save then do nothing).
  explicit PreferenceStore(std::string path = "");

  // Replaces the values with the file's. A missing file is an empty store. A damaged file, one
  // that cannot be read, or anything that is not a regular file of at most MAX_FILE_BYTES (a
  // FIFO, a device, a folder) is moved aside (logged) and the store starts empty, so a later
  // save never overwrites what could not be read.
  void Load();
  // Writes every value; on failure logs an error and returns false, keeping the values, so the
  // next save (or RetryFailedSave) writes them all. Inside a SaveScope it only notes that a save
  // is wanted (and returns true); the outermost scope's end writes once.
  bool Save();
  // Saves again if the last save failed; true when the store is on disk.
  bool RetryFailedSave();
  // False from a failed save until the next one that reaches the disk (true before any save).
  bool LastSaveReachedDisk() const { return failedSaves_ == 0; }
  // A save written but then not kept (the browser's storage refused the copy): a failed save.
  void NoteKeepFailed(const std::string& problem);

  bool HasKey(const std::string& key) const;
  int32_t GetInt(const std::string& key) const;  // 0 for a missing key
  void SetInt(const std::string& key, int32_t value);
  void DeleteKey(const std::string& key);
  // Erases every key and saves at once, so an erase is never undone by a later crash.
  void DeleteAll();

  // One game operation that changes several keys (a reward paid and marked as claimed) reaches
  // the disk in one save, so a kill or a failed write leaves the file as it was before the
  // operation or after it, never in between. Scopes nest; only the outermost one saves.
  class SaveScope {
   public:
    explicit SaveScope(PreferenceStore& store);
    ~SaveScope();
    SaveScope(const SaveScope&) = delete;
    SaveScope& operator=(const SaveScope&) = delete;

   private:
    PreferenceStore& store_;
  };

  const std::string& Path() const { return path_; }
  const std::map<std::string, int32_t>& Values() const { return values_; }

  static constexpr const char* FORMAT = "strikebar-prefs";
  static constexpr int VERSION = 1;
  // A few dozen keys take a few hundred bytes; anything near this is not ours.
  static constexpr size_t MAX_FILE_BYTES = 1 << 20;

  // Adds the values of a file's text; false with a reason when the text is not a store file.
  // Touches no file.
  bool Parse(const std::string& text, std::string& problem);

  friend struct PreferenceStoreFuzzAccess;  // the fuzz target feeds Parse directly

 private:
  void MoveAside(const std::string& problem);
  void NoteSave(bool reachedDisk);

  std::string path_;
  std::map<std::string, int32_t> values_;
  int failedSaves_ = 0;  // in a row
  int openScopes_ = 0;
  bool saveWanted_ = false;  // a Save() was held back by an open scope
};

}  // namespace platform
