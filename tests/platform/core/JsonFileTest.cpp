// The one JSON parser of data files: every parser failure is a ContentError naming the file.
#include "platform/core/JsonFile.h"

#include <gtest/gtest.h>

#include "platform/core/ContentError.h"

using platform::ContentError;
using platform::MAX_JSON_DEPTH;
using platform::ParseJson;

namespace {

// Feeds malformed, overflowing and overly nested text to ParseJson and checks the file name and
// expectation carried by the ContentError. Arrays builds nested empty arrays, depth 2 giving [[]],
// to probe both sides of the depth limit.
std::string Arrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonFile, ParserFailuresAreContentErrors) {
  struct Case {
    std::string text, expected;
  } cases[] = {
      {R"({"x": 1e400})", "number overflow"},
      {R"({"x": -1e400})", "number overflow"},
      {R"({"x": )", "valid JSON"},
      {"\xff\xfe", "valid JSON"},
      {"", "valid JSON"},
      {Arrays(MAX_JSON_DEPTH + 1), "at most 512 levels"},
      {"{\"a\": " + Arrays(100000) + "}", "at most 512 levels"},
  };
  for (const Case& c : cases) {
    // Cut short because the deepest case runs to over 200,000 characters.
    SCOPED_TRACE(c.text.substr(0, 40));
    try {
      ParseJson(c.text, "data/x.json");
      ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.File(), "data/x.json");
      EXPECT_NE(e.Expected().find(c.expected), std::string::npos) << e.what();
    }
  }
}

TEST(JsonFile, DeepButWithinTheLimitParses) {
  EXPECT_NO_THROW(ParseJson(Arrays(MAX_JSON_DEPTH), "x.json"));
  // The largest unsigned 64-bit value must come through exactly, so it cannot pass through a
  // double on the way.
  EXPECT_EQ(ParseJson(R"({"x": 1e38, "n": 18446744073709551615})", "x.json")["n"].get<uint64_t>(),
            18446744073709551615ull) << "range is the field readers' to check";
}

}  // namespace
