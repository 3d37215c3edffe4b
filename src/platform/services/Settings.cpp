// Layered settings with each layer checked against the shipped defaults.
#include "platform/services/Settings.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/core/ContentError.h"
#include "platform/core/JsonFile.h"
#include "platform/core/Log.h"
#include "platform/services/Paths.h"
#include "platform/services/RegularFile.h"

using nlohmann::json;

namespace platform {
namespace {

// Keeps one JSON object of settings that LoadDefaults fills and later layers overwrite key by key
// through Accept. Because Accept compares against the value already held and adds no keys,
// defaults have to be loaded before the user's file or a command line override. The getters go
// through Find, which notes a missing or mistyped key and lets the getter return its fallback.
// ThrowIfFaulty later turns the first such fault into a ContentError, at a point where the caller
// can handle an exception.
bool ReadText(const std::string& file, std::string& text) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return !in.bad();
}

// Distinguishes whole numbers from fractional ones, which json's own names do not.
std::string TypeName(const json& value) {
  if (value.is_number_integer()) return "integer";
  return value.type_name();
}

// Integers are read as 32-bit ones and fractions as floats, so larger numbers fit no setting.
bool InRange(const json& value) {
  // Tested before the signed case because is_number_integer is also true for unsigned values, and
  // one above the int64_t range would turn negative when read as signed.
  if (value.is_number_unsigned()) return value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
  if (value.is_number_integer()) {
    auto n = value.get<int64_t>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
  }
  if (value.is_number_float()) return std::fabs(value.get<double>()) <= std::numeric_limits<float>::max();
  return true;
}

// A fractional setting accepts a whole number, but an integer setting refuses 2.0. Integers are
// compared by kind because the parser stores 5 as unsigned and -5 as signed, so comparing type()
// would refuse a change of sign.
bool SameKind(const json& expected, const json& value) {
  if (expected.is_number_float()) return value.is_number();
  if (expected.is_number_integer()) return value.is_number_integer();
  return expected.type() == value.type();
}

Settings*& CurrentSettings() {
  static Settings* current = nullptr;
  return current;
}

}  // namespace

void Settings::LoadDefaults(const std::string& file) {
  std::string text;
  if (!ReadText(file, text)) throw ContentError(file, "", "expected a readable settings file");
  LoadDefaultsText(text, file);
}

void Settings::LoadDefaultsText(const std::string& text, const std::string& file) {
  json doc = ParseJson(text, file);
  if (!doc.is_object()) throw ContentError(file, "/", "expected an object of settings");
  for (const auto& [key, value] : doc.items())
    if (!InRange(value)) throw ContentError(file, "/" + key, "expected a 32-bit integer or a number within a float's range");
  // Reached after every check has passed, so a throw above leaves the previous settings in place.
  // The assignment replaces the whole object, overrides included, so user and command line layers
  // must be applied again after it.
  values_ = std::move(doc);
  defaultsFile_ = file;
  fault_.clear();
}

void Settings::LoadUser(const std::string& file) {
  RegularFileRead read = ReadRegularFile(file, MAX_USER_FILE_BYTES);
  if (read.status == RegularFileRead::Status::Missing) return;
  if (read.status != RegularFileRead::Status::Ok) {
    Log::Warning("settings: " + file + " refused (" + read.problem + "); ignoring it");
    return;
  }
  LoadUserText(read.text, file);
}

void Settings::LoadUserText(const std::string& text, const std::string& file) {
  // The false turns exceptions off: bad JSON comes back as a discarded value, and a broken user
  // file can't stop the game.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::Warning("settings: " + file + " is not a JSON object; ignoring it");
    return;
  }
  // Each entry is judged by itself, so one bad key doesn't cost the user the others.
  for (const auto& [key, value] : doc.items()) Accept(key, value, file);
}

bool Settings::Set(const std::string& key, const json& value) {
  return Accept(key, value, "command line");
}

bool Settings::Accept(const std::string& key, const json& value, const std::string& source) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    Log::Warning("settings: unknown key \"" + key + "\" in " + source + "; ignored");
    return false;
  }
  if (!SameKind(*it, value)) {
    Log::Warning("settings: \"" + key + "\" in " + source + " is " + TypeName(value) +
                 ", expected " + TypeName(*it) + "; ignored");
    return false;
  }
  // Kind alone is not enough: 3000000000 is an integer but exceeds the 32-bit maximum of
  // 2147483647.
  if (!InRange(value)) {
    Log::Warning("settings: \"" + key + "\" in " + source + " is out of range; ignored");
    return false;
  }
  // Stored with the default's own type, so later layers are checked against the same kind.
  *it = it->is_number_float() ? json(value.get<double>()) : value;
  return true;
}

void Settings::LoadStandardFiles() {
  LoadDefaults((std::filesystem::path(Paths::AssetsDir()) / "config" / "settings.json").string());
  LoadUser((std::filesystem::path(Paths::ConfigDir()) / "settings.json").string());
}

// Unlike the getters, this records no fault, so it suits a key that may be absent.
bool Settings::Has(const std::string& key) const { return values_.contains(key); }

// Returns a pointer into values_, which a later load or override may change or invalidate; the
// getters copy the value out at once. The text in wanted goes into the fault message, and fits
// decides whether the stored value can be read that way.
const json* Settings::Find(const std::string& key, const char* wanted,
                          bool (*fits)(const json&)) const {
  auto it = values_.find(key);
  if (it == values_.end()) {
    Fault(key, std::string("a ") + wanted + " setting \"" + key + "\" (the game reads it; the file has no such key)");
    return nullptr;
  }
  if (!fits(*it)) {
    Fault(key, std::string("a ") + wanted + " (the game reads it as one), not " + TypeName(*it));
    return nullptr;
  }
  return &*it;
}

void Settings::Fault(const std::string& key, const std::string& problem) const {
  // A second report for the same key stops here, so a getter called every frame doesn't flood the
  // log. The set is mutable because the getters are const.
  if (!warned_.insert(key).second) return;
  if (defaultsFile_.empty()) {
    Log::Warning("settings: \"" + key + "\": expected " + problem + "; using a fallback");
    return;
  }
  // Reported once, by whoever calls ThrowIfFaulty, as the run's one message.
  if (fault_.empty()) {
    // The first fault is kept and later ones don't replace it; LoadDefaultsText clears it.
    fault_ = problem;
    faultKey_ = key;
  }
}

void Settings::ThrowIfFaulty() const {
  // The fault is not cleared by throwing, so calling again throws again until defaults are
  // reloaded.
  if (!fault_.empty()) throw ContentError(defaultsFile_, "/" + faultKey_, "expected " + fault_);
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) const {
  const json* v = Find(key, "string", [](const json& j) { return j.is_string(); });
  return v ? v->get<std::string>() : fallback;
}

float Settings::GetFloat(const std::string& key, float fallback) const {
  // Whole numbers count too: a default written as 3 reads as 3.0 here, while GetInt faults on one
  // written as 3.0.
  const json* v = Find(key, "number", [](const json& j) { return j.is_number(); });
  return v ? v->get<float>() : fallback;
}

int Settings::GetInt(const std::string& key, int fallback) const {
  const json* v = Find(key, "integer", [](const json& j) {
    if (!j.is_number_integer()) return false;
    constexpr auto MAX = std::numeric_limits<int>::max();
    if (j.is_number_unsigned()) return j.get<uint64_t>() <= static_cast<uint64_t>(MAX);
    auto n = j.get<int64_t>();
    return n >= std::numeric_limits<int>::min() && n <= MAX;
  });
  return v ? v->get<int>() : fallback;
}

bool Settings::GetBool(const std::string& key, bool fallback) const {
  const json* v = Find(key, "boolean", [](const json& j) { return j.is_boolean(); });
  return v ? v->get<bool>() : fallback;
}

// Stores the bare pointer, so the instance must outlive its use through Current(); passing null
// goes back to the empty instance.
void Settings::Use(Settings* settings) { CurrentSettings() = settings; }

const Settings& Settings::Current() {
  // Shared by all callers while no instance is set, so its record of warned keys persists and each
  // missing key is warned about once.
  static const Settings empty;
  return CurrentSettings() ? *CurrentSettings() : empty;
}

}  // namespace platform
