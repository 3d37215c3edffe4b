// The built-in player on the shipped match: a seeded run repeats to the frame, and a surer hand
// scores higher.
#include <gtest/gtest.h>

#include "common/MatchStats.h"
#include "GameRegistry.h"
#include "match/AutoPlayer.h"
#include "support/TestWorld.h"

namespace {

struct Outcome {
  int32_t maxScore, enemiesDefeated, matches;
  double gameTime;
  int taps;
};

Outcome Play(float hitRate, int frames) {
  game::MatchStats::Reset();
  test::TestWorld tw(7);
  game::InstallServicesHook(tw.World());
  auto* player = tw.World().AddSystem<game::AutoPlayer>(hitRate, 7);
  tw.LoadScene("match");
  tw.Step(frames);
  return {game::MatchStats::maxScore, game::MatchStats::enemiesDefeated, game::MatchStats::matches,
          tw.World().GetTime().now, player->Taps()};
}

TEST(Autoplay, SameSeedSameRunAndItReallyPlays) {
  Outcome a = Play(0.8f, 4000);
  Outcome b = Play(0.8f, 4000);
  EXPECT_EQ(a.maxScore, b.maxScore);
  EXPECT_EQ(a.enemiesDefeated, b.enemiesDefeated);
  EXPECT_EQ(a.matches, b.matches);
  EXPECT_EQ(a.taps, b.taps);
  EXPECT_DOUBLE_EQ(a.gameTime, b.gameTime);
  EXPECT_GT(a.maxScore, 0);
  EXPECT_GT(a.enemiesDefeated, 0);
}

TEST(Autoplay, ASurerHandScoresHigherAndReplaysAfterGameOver) {
  Outcome sure = Play(1.0f, 8000);
  Outcome shaky = Play(0.5f, 8000);
  EXPECT_GT(sure.maxScore, shaky.maxScore);
  EXPECT_GE(shaky.matches, 1);  // it died, pressed replay, and a new match ran
}

}  // namespace
