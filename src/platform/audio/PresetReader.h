// Typed, range-checked reads from a JSON value that report failures with file and JSON path.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

class PresetReader {
 public:
  PresetReader(const nlohmann::json& json, const std::string& file, std::string path);

  const nlohmann::json& Value() const { return json_; }
  const std::string& Path() const { return path_; }

  // An object whose keys all belong to `allowed`.
  void ExpectObject(std::initializer_list<std::string_view> allowed) const;
  // An array of minItems..maxItems values; returns its size.
  size_t ExpectArray(size_t minItems, size_t maxItems) const;

  bool Has(std::string_view key) const;
  PresetReader Child(std::string_view key) const;
  PresetReader Item(size_t index) const;

  double AsNumber(double lo, double hi) const;
  double Number(std::string_view key, double lo, double hi, std::optional<double> fallback = {}) const;
  int Integer(std::string_view key, int lo, int hi, std::optional<int> fallback = {}) const;
  bool Boolean(std::string_view key, bool fallback) const;
  // The index of the string in `options` found under key.
  int Choice(std::string_view key, std::initializer_list<std::string_view> options,
             std::optional<int> fallback = {}) const;

  [[noreturn]] void Fail(std::string expected) const;
  [[noreturn]] void Fail(std::string_view key, std::string expected) const;

 private:
  const nlohmann::json& json_;
  const std::string& file_;
  std::string path_;
};

}  // namespace platform
