// The one way data files become JSON: any parser failure (bad syntax, a number too large to
// hold, nesting too deep) is a ContentError naming the file, never an escaping exception.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace platform {

// Deeper nesting than any data file needs; bounds the recursion of later walks over the tree.
constexpr int MAX_JSON_DEPTH = 512;

// Parses text that came from `file` (used only in the message).
nlohmann::json ParseJson(const std::string& text, const std::string& file);
// Reads and parses a file; throws ContentError if it cannot be read ("expected a readable
// <kind>") or parsed.
nlohmann::json ReadJsonFile(const std::string& path, const std::string& kind = "file");

}  // namespace platform
