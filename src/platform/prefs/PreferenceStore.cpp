// Reading, validating and atomically writing the preference file.
#include "platform/prefs/PreferenceStore.h"

#include <ctime>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/prefs/AtomicFile.h"
#include "platform/prefs/KeptData.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/RegularFile.h"

using nlohmann::json;

namespace platform {
namespace {

// Keeps integer preferences in a map and moves them to and from a JSON file. Load reads the file,
// Parse checks its shape and each value, and a file that fails is renamed aside while the store
// starts empty. Save writes the whole map at once, unless an open SaveScope holds it back until
// the outermost scope ends. Each finished write, and any later report that its copy was not kept,
// goes through NoteSave, whose failure count decides whether RetryFailedSave has work to do.
bool ToInt32(const json& value, int32_t& out) {
  // Non-negative JSON integers parse as unsigned, so they are compared unsigned: 3000000000 is
  // refused rather than wrapping to a negative number.
  if (value.is_number_unsigned()) {
    auto v = value.get<uint64_t>();
    if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
    out = static_cast<int32_t>(v);
    return true;
  }
  // Fractions and exponent forms are stored as floats, so even 5.0 is refused.
  if (!value.is_number_integer()) return false;
  auto v = value.get<int64_t>();
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
    return false;
  }
  out = static_cast<int32_t>(v);
  return true;
}

// Empty when doc looks like a preference file; the values themselves are checked by the caller.
std::string ShapeProblem(const json& doc) {
  if (doc.is_discarded()) return "not valid JSON";
  // Must come before the lookups below, because value() throws on anything but an object. A
  // missing key reads as null there and fails the comparison.
  if (!doc.is_object()) return "not a JSON object";
  if (doc.value("format", json()) != PreferenceStore::FORMAT) return "unknown \"format\"";
  if (doc.value("version", json()) != PreferenceStore::VERSION) return "unsupported \"version\"";
  auto values = doc.find("values");
  if (values == doc.end() || !values->is_object()) return "\"values\" is not an object";
  return {};
}

// A rename would replace an existing file, so the name must be free: a second damaged file within
// the same second gets "-1" added, a third "-2".
std::string FreeAsideName(const std::string& path) {
  std::string base = path + ".damaged-" + std::to_string(std::time(nullptr));
  std::string candidate = base;
  std::error_code ec;
  for (int n = 1; std::filesystem::exists(candidate, ec); ++n) {
    candidate = base + "-" + std::to_string(n);
  }
  return candidate;
}

}  // namespace

PreferenceStore::PreferenceStore(std::string path) : path_(std::move(path)) {}

void PreferenceStore::Load() {
  values_.clear();
  if (path_.empty()) return;
  AtomicFile::RemoveStaleTemporaries(path_);
  RegularFileRead read = ReadRegularFile(path_, MAX_FILE_BYTES);
  if (read.status == RegularFileRead::Status::Missing) return;
  std::string problem = read.problem;
  // Parse may have stored some values before meeting a bad one, so they are dropped rather than
  // kept as half a file.
  if (read.status == RegularFileRead::Status::Ok && !Parse(read.text, problem)) values_.clear();
  if (!problem.empty()) MoveAside(problem);
}

bool PreferenceStore::Parse(const std::string& text, std::string& problem) {
  // With exceptions turned off, bad text gives a discarded value, which ShapeProblem reports.
  json doc = json::parse(text, nullptr, false);
  problem = ShapeProblem(doc);
  if (!problem.empty()) return false;
  for (const auto& [key, value] : doc["values"].items()) {
    int32_t number = 0;
    if (!ToInt32(value, number)) {
      problem = "the value of \"" + key + "\" is not a 32-bit integer";
      return false;
    }
    values_[key] = number;
  }
  return true;
}

void PreferenceStore::MoveAside(const std::string& problem) {
  std::string aside = FreeAsideName(path_);
  std::error_code ec;
  std::filesystem::rename(path_, aside, ec);
  if (ec) {
    Log::Error("preferences " + path_ + " cannot be used (" + problem +
               ") and could not be moved to " + aside + ": " + ec.message() +
               "; starting with an empty store");
    return;
  }
  Log::Error("preferences " + path_ + " cannot be used (" + problem + "); moved to " + aside +
             "; starting with an empty store");
}

void PreferenceStore::NoteSave(bool reachedDisk) {
  // Two failures and then a success log "after 2 failed saves" and set the count back to 0.
  if (reachedDisk && failedSaves_ > 0) {
    Log::Info("saved " + path_ + " after " + std::to_string(failedSaves_) +
              (failedSaves_ == 1 ? " failed save" : " failed saves"));
  }
  failedSaves_ = reachedDisk ? 0 : failedSaves_ + 1;
}

bool PreferenceStore::RetryFailedSave() { return LastSaveReachedDisk() || Save(); }

// Holds a reference, so the store must outlive the scope.
PreferenceStore::SaveScope::SaveScope(PreferenceStore& store) : store_(store) { ++store_.openScopes_; }

PreferenceStore::SaveScope::~SaveScope() {
  // With two nested scopes the inner end takes the count from 2 to 1 and returns; the outer end
  // reaches 0 and writes, but only if Save was called meanwhile.
  if (--store_.openScopes_ > 0 || !store_.saveWanted_) return;
  store_.saveWanted_ = false;
  store_.Save();
}

bool PreferenceStore::Save() {
  if (openScopes_ > 0) {
    saveWanted_ = true;
    return true;
  }
  if (path_.empty()) return true;
  // The explicit empty object lets a store without keys still pass ShapeProblem when read back.
  json doc = {{"format", FORMAT}, {"version", VERSION}, {"values", json::object()}};
  for (const auto& [key, value] : values_) doc["values"][key] = value;
  // Keys come from code, but a stray byte must not make a save throw.
  bool ok = AtomicFile::Write(path_, doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n");
  NoteSave(ok);
  // Where the written file is kept later (the browser), a copy that fails counts as this save
  // failing. The store may be gone by then: the report goes to the one in use, if it is this file.
  if (ok) {
    KeepData([path = path_](const std::string& problem) {
      PreferenceStore& current = Prefs::Current();
      // Another store may be current when the report arrives, and its failure count must not
      // change for a file it does not use.
      if (current.Path() == path) current.NoteKeepFailed(problem);
    });
  }
  return ok;
}

void PreferenceStore::NoteKeepFailed(const std::string& problem) {
  Log::Error("cannot save " + path_ + ": " + problem);
  // Undoes the success noted when the file was written, so RetryFailedSave will write again.
  NoteSave(false);
}

bool PreferenceStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

int32_t PreferenceStore::GetInt(const std::string& key) const {
  // Uses find because operator[] would add a zero entry that HasKey would see and the next save
  // would write.
  auto it = values_.find(key);
  return it == values_.end() ? 0 : it->second;
}

// Changes memory only; the file follows at the next Save.
void PreferenceStore::SetInt(const std::string& key, int32_t value) { values_[key] = value; }
void PreferenceStore::DeleteKey(const std::string& key) { values_.erase(key); }

void PreferenceStore::DeleteAll() {
  values_.clear();
  // Inside an open SaveScope this write also waits for the outermost scope's end.
  Save();
}

}  // namespace platform
