// Reading data files as JSON with every parser failure turned into a ContentError.
#include "platform/core/JsonFile.h"

#include <fstream>
#include <sstream>

#include "platform/core/ContentError.h"

namespace platform {

nlohmann::json ParseJson(const std::string& text, const std::string& file) {
  int depth = 0;
  bool tooDeep = false;
  // The callback sees every opening and closing bracket, so depth is checked while parsing.
  auto limit = [&](int, nlohmann::json::parse_event_t event, nlohmann::json&) {
    using E = nlohmann::json::parse_event_t;
    if (event == E::object_start || event == E::array_start) {
      if (++depth > MAX_JSON_DEPTH) tooDeep = true;
    } else if (event == E::object_end || event == E::array_end) {
      --depth;
    }
    return !tooDeep;
  };
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text, limit);
  } catch (const nlohmann::json::exception& e) {
    throw ContentError(file, "", std::string("expected valid JSON (") + e.what() + ")");
  }
  if (tooDeep)
    throw ContentError(file, "", "expected JSON nested at most " + std::to_string(MAX_JSON_DEPTH) + " levels deep");
  return doc;
}

nlohmann::json ReadJsonFile(const std::string& path, const std::string& kind) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(path, "", "expected a readable " + kind);
  std::stringstream ss;
  ss << in.rdbuf();
  if (in.bad()) throw ContentError(path, "", "expected a readable " + kind);
  return ParseJson(ss.str(), path);
}

}  // namespace platform
