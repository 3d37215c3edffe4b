// Typed, range-checked JSON reads for sound presets.
#include "platform/audio/PresetReader.h"

#include <cmath>

#include "platform/core/ContentError.h"
#include "platform/core/NumberText.h"

namespace platform {
namespace {

// JSON Pointer escaping, so a key with '/' or '~' still names one place.
std::string Escape(std::string_view key) {
  std::string out;
  for (char c : key) {
    // Both characters are replaced in a single pass, so the '~' of an inserted "~1" is not escaped
    // again: "a/b~c" becomes "a~1b~0c".
    if (c == '~') out += "~0";
    else if (c == '/') out += "~1";
    else out += c;
  }
  return out;
}

std::string Join(std::initializer_list<std::string_view> words) {
  std::string out;
  for (std::string_view w : words) out += (out.empty() ? "" : ", ") + std::string(w);
  return out;
}

std::string Range(double lo, double hi) { return "a number from " + NumberText(lo) + " to " + NumberText(hi); }

}  // namespace

// Holds the JSON and the file name by reference, so both must outlive this reader and the readers
// made from it by Child and Item. Only the path is its own copy.
PresetReader::PresetReader(const nlohmann::json& json, const std::string& file, std::string path)
    : json_(json), file_(file), path_(std::move(path)) {}

void PresetReader::Fail(std::string expected) const { throw ContentError(file_, path_, std::move(expected)); }

// Blames the place the key has or would have, so a missing key is also reported by its full path:
// "gain" under "/laser" gives "/laser/gain".
void PresetReader::Fail(std::string_view key, std::string expected) const {
  throw ContentError(file_, path_ + "/" + Escape(key), std::move(expected));
}

// Rejects unknown keys, naming the stray one, but not absent ones; those come to light when a
// typed read without a fallback asks for them.
void PresetReader::ExpectObject(std::initializer_list<std::string_view> allowed) const {
  if (!json_.is_object()) Fail("an object");
  for (const auto& [key, value] : json_.items()) {
    bool known = false;
    for (std::string_view a : allowed) known = known || a == key;
    if (!known) Fail(key, "a known key (one of " + Join(allowed) + ")");
  }
}

size_t PresetReader::ExpectArray(size_t minItems, size_t maxItems) const {
  if (!json_.is_array() || json_.size() < minItems || json_.size() > maxItems) {
    Fail("an array of " + std::to_string(minItems) + " to " + std::to_string(maxItems) + " items");
  }
  return json_.size();
}

// A key holding null still counts as present, so the typed reads reject it for its type instead of
// using their fallback.
bool PresetReader::Has(std::string_view key) const { return json_.is_object() && json_.contains(key); }

// The key must exist: at() throws the JSON library's own exception, without file or path. Number
// asks Has first for this reason.
PresetReader PresetReader::Child(std::string_view key) const {
  return PresetReader(json_.at(key), file_, path_ + "/" + Escape(key));
}

PresetReader PresetReader::Item(size_t index) const {
  return PresetReader(json_.at(index), file_, path_ + "/" + std::to_string(index));
}

// Both bounds are allowed, and whole numbers are accepted too. NaN would pass both comparisons,
// hence the separate finite check.
double PresetReader::AsNumber(double lo, double hi) const {
  if (!json_.is_number()) Fail(Range(lo, hi));
  double value = json_.get<double>();
  if (!std::isfinite(value) || value < lo || value > hi) Fail(Range(lo, hi) + " (got " + NumberText(value) + ")");
  return value;
}

double PresetReader::Number(std::string_view key, double lo, double hi,
                            std::optional<double> fallback) const {
  if (Has(key)) return Child(key).AsNumber(lo, hi);
  // Fail throws, so the fallback is read below only when there is one.
  if (!fallback) Fail(key, Range(lo, hi) + " (required)");
  return *fallback;
}

// Goes by how the number is written: 3 is accepted, while 3.0 is parsed as floating point and
// refused.
int PresetReader::Integer(std::string_view key, int lo, int hi, std::optional<int> fallback) const {
  std::string expected = "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
  if (!Has(key)) {
    if (!fallback) Fail(key, expected + " (required)");
    return *fallback;
  }
  const nlohmann::json& value = json_.at(key);
  if (!value.is_number_integer()) Fail(key, expected);
  // An unsigned value above the signed range would read back as a negative one.
  if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(hi)) Fail(key, expected);
  long long n = value.get<long long>();
  if (n < lo || n > hi) Fail(key, expected + " (got " + std::to_string(n) + ")");
  // The range check has already confined n to two int bounds, so the cast loses nothing.
  return static_cast<int>(n);
}

bool PresetReader::Boolean(std::string_view key, bool fallback) const {
  if (!Has(key)) return fallback;
  const nlohmann::json& value = json_.at(key);
  if (!value.is_boolean()) Fail(key, "true or false");
  return value.get<bool>();
}

// The result is the position in options, so reordering that list changes what callers get: with
// {"a", "b"}, "b" gives 1. The match is exact, including case.
int PresetReader::Choice(std::string_view key, std::initializer_list<std::string_view> options,
                         std::optional<int> fallback) const {
  std::string expected = "one of the strings " + Join(options);
  if (!Has(key)) {
    if (!fallback) Fail(key, expected + " (required)");
    return *fallback;
  }
  const nlohmann::json& value = json_.at(key);
  if (value.is_string()) {
    int index = 0;
    for (std::string_view option : options) {
      if (value.get_ref<const std::string&>() == option) return index;
      ++index;
    }
  }
  // Reached by a value that is no string as well as by a string that matches no option.
  Fail(key, expected);
}

}  // namespace platform
