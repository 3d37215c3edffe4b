// The fake client behaves like a real backend where its users can tell: body cap and failures.
#include <gtest/gtest.h>

#include "platform/http/FakeHttpClient.h"

using platform::FakeHttpClient;

TEST(FakeHttpClient, AnswersCutsAndRecords) {
  FakeHttpClient fake;
  fake.SetResponse("http://a/", 200, std::string(300, 'x'));
  fake.SetFailure("http://b/", "timed out");

  auto a = fake.Get("http://a/", 80);
  EXPECT_TRUE(a.ok);
  EXPECT_EQ(a.status, 200);
  EXPECT_EQ(a.body, std::string(80, 'x'));

  auto b = fake.Get("http://b/", 80);
  EXPECT_FALSE(b.ok);
  EXPECT_EQ(b.error, "timed out");

  auto unknown = fake.Get("http://c/", 80);
  EXPECT_FALSE(unknown.ok);
  EXPECT_FALSE(unknown.error.empty());

  ASSERT_EQ(fake.Requests().size(), 3u);
  EXPECT_EQ(fake.Requests()[2].url, "http://c/");
  EXPECT_EQ(fake.Requests()[0].maxBytes, 80u);
}
