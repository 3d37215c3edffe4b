// Base64 conversion: known vectors, round trips of any text, and rejection of invalid input.
#include "data/Encryptor.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"

using game::Encryptor;
using platform::Log;

namespace {

TEST(Encryptor, KnownVectors) {
  struct Case { const char* text; const char* base64; } cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xff\xfe\xfd", "//79"},
      {"\xfb\xff", "+/8="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Encryptor::ConvertToBase64(c.text), c.base64);
    EXPECT_EQ(Encryptor::DecodeFromBase64(c.base64), c.text);
  }
}

TEST(Encryptor, RoundTripOfAnyText) {
  std::string allBytes;
  for (int b = 0; b < 256; ++b) allBytes += static_cast<char>(b);
  const std::string cases[] = {
      "", "a", "ca-app-pub-0000000000000000/1111111111", "ca-app-pub-1234/ü€😀",
      std::string("nul\0inside", 10), allBytes, std::string(1001, 'z'),
  };
  Log::Clear();
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    std::string encoded = Encryptor::ConvertToBase64(text);
    EXPECT_EQ(encoded.size() % 4, 0u);
    EXPECT_EQ(Encryptor::DecodeFromBase64(encoded), text);
  }
  EXPECT_TRUE(Log::Lines().empty());
}

TEST(Encryptor, InvalidTextGivesEmptyAndOneLogLine) {
  const char* cases[] = {
      "Zg=",        // length
      "Zm9vY",      // length
      "Zg",         // padding left out
      "Zm9v\n",     // line break
      "Zm 9",       // space
      "Zm-_",       // URL-safe alphabet
      "Zé==",       // non-ASCII
      "====",       // padding only
      "Z===",       // too much padding
      "Zg==Zg==",   // padding in the middle
      "Z=g=",       // padding before data
      "Zh==",       // bits set under the padding
      "Zm9=",       // bits set under the padding
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    Log::Clear();
    EXPECT_EQ(Encryptor::DecodeFromBase64(text), "");
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0].rfind("Encryptor: invalid Base64 text", 0), 0u) << Log::Lines()[0];
  }
}

}  // namespace
