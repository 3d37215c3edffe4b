// Reading, validating and atomically writing the preference file.
#include "platform/prefs/PreferenceStore.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/prefs/AtomicFile.h"

using nlohmann::json;

namespace platform {
namespace {

// 0 when read, else the errno value (ENOENT for a missing file).
int ReadWhole(const std::string& path, std::string& text) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return errno;
  char chunk[4096];
  size_t n = 0;
  while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, n);
  int error = std::ferror(file) ? (errno ? errno : EIO) : 0;
  std::fclose(file);
  return error;
}

bool ToInt32(const json& value, int32_t& out) {
  if (value.is_number_unsigned()) {
    auto v = value.get<uint64_t>();
    if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
    out = static_cast<int32_t>(v);
    return true;
  }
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
  if (!doc.is_object()) return "not a JSON object";
  if (doc.value("format", json()) != PreferenceStore::FORMAT) return "unknown \"format\"";
  if (doc.value("version", json()) != PreferenceStore::VERSION) return "unsupported \"version\"";
  auto values = doc.find("values");
  if (values == doc.end() || !values->is_object()) return "\"values\" is not an object";
  return {};
}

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
  std::string text, problem;
  int error = ReadWhole(path_, text);
  if (error == ENOENT) return;
  if (error != 0) {
    Log::Error("cannot read preferences " + path_ + ": " + std::strerror(error) +
               "; starting with an empty store");
    return;
  }
  if (!Parse(text, problem)) {
    values_.clear();
    MoveAside(problem);
  }
}

bool PreferenceStore::Parse(const std::string& text, std::string& problem) {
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
    Log::Error("preferences " + path_ + " are damaged (" + problem +
               ") and could not be moved to " + aside + ": " + ec.message() +
               "; starting with an empty store");
    return;
  }
  Log::Error("preferences " + path_ + " are damaged (" + problem + "); moved to " + aside +
             "; starting with an empty store");
}

bool PreferenceStore::Save() {
  if (path_.empty()) return true;
  json doc = {{"format", FORMAT}, {"version", VERSION}, {"values", json::object()}};
  for (const auto& [key, value] : values_) doc["values"][key] = value;
  // Keys come from code, but a stray byte must not make a save throw.
  return AtomicFile::Write(path_, doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n");
}

bool PreferenceStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

int32_t PreferenceStore::GetInt(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? 0 : it->second;
}

void PreferenceStore::SetInt(const std::string& key, int32_t value) { values_[key] = value; }
void PreferenceStore::DeleteKey(const std::string& key) { values_.erase(key); }

void PreferenceStore::DeleteAll() {
  values_.clear();
  Save();
}

}  // namespace platform
