// Long autoplay runs of the shipped match on several seeds and hands: matches keep ending, and
// play never stands still, so no stretch of play goes by without a new exchange opening.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>

#include "common/MatchStats.h"
#include "GameRegistry.h"
#include "match/AutoPlayer.h"
#include "platform/prefs/Prefs.h"
#include "support/MatchRoster.h"
#include "support/TestWorld.h"

namespace {

struct Hand {
  uint64_t seed;
  float hitRate;
  int minMatches;
  const char* fighter = nullptr;  // a fighter template of the roster; the stored choice when null
};

void PrintTo(const Hand& h, std::ostream* os) {
  *os << "seed " << h.seed << " at " << h.hitRate;
  if (h.fighter) *os << " as " << h.fighter;
}


class LongRun : public ::testing::TestWithParam<Hand> {};

// A round that waits for a stun that never comes shows as play with no exchange at all; the
// slowest honest gap (a finisher in slow motion, a death and the next enemy) is far shorter.
constexpr double LONGEST_QUIET = 20;
constexpr int FRAMES = 24000;  // 400 s of frames

TEST_P(LongRun, MatchesKeepEndingAndExchangesKeepOpening) {
  const Hand hand = GetParam();
  int32_t place = hand.fighter ? test::RosterPlace(hand.fighter) : 0;
  ASSERT_GE(place, 0) << hand.fighter << " is not in the roster";
  game::MatchStats::Reset();
  test::TestWorld tw(hand.seed);
  if (hand.fighter) platform::Prefs::SetInt("indexPlayer", place);
  game::InstallServicesHook(tw.World());
  tw.World().AddSystem<game::AutoPlayer>(hand.hitRate, hand.seed);
  tw.LoadScene("match");

  double quietSince = 0, longest = 0, longestEnd = 0;
  int32_t seen = 0;
  for (int i = 0; i < FRAMES; ++i) {
    tw.Step();
    double now = tw.World().GetTime().now;
    bool playing = game::MatchStats::state && std::string(game::MatchStats::state) == "Playing";
    if (!playing || game::MatchStats::exchanges != seen) quietSince = now;
    seen = game::MatchStats::exchanges;
    if (now - quietSince > longest) {
      longest = now - quietSince;
      longestEnd = now;
    }
  }
  EXPECT_GE(game::MatchStats::matches, hand.minMatches);
  EXPECT_LE(longest, LONGEST_QUIET) << "play stood " << longest << " s without an exchange, up to game time "
                                    << longestEnd;
  EXPECT_GT(game::MatchStats::exchanges, 50);
}

INSTANTIATE_TEST_SUITE_P(SeedsAndHands, LongRun,
                         ::testing::Values(Hand{2, 0.5f, 3}, Hand{4, 0.5f, 3}, Hand{6, 0.5f, 3}, Hand{11, 0.5f, 3},
                                           Hand{1, 0.8f, 1}, Hand{5, 0.8f, 1}, Hand{8, 0.8f, 1}),
                         [](const ::testing::TestParamInfo<Hand>& info) {
                           return "Seed" + std::to_string(info.param.seed) + "Hit" +
                                  std::to_string(static_cast<int>(info.param.hitRate * 100));
                         });

// The specials that move the fighter, slow the game, cling, dodge or strike more than once, each
// played for a long run by a fighter that has it.
INSTANTIATE_TEST_SUITE_P(
    Specials, LongRun,
    ::testing::Values(Hand{3, 0.5f, 2, "fighters/Zane"}, Hand{9, 0.5f, 2, "fighters/Sora"},
                      Hand{2, 0.5f, 2, "fighters/Ryn"}, Hand{7, 0.5f, 2, "fighters/Kira"},
                      Hand{4, 0.5f, 2, "fighters/Bolt"}, Hand{10, 0.5f, 2, "fighters/Gale"},
                      Hand{12, 0.5f, 2, "fighters/Oni"}, Hand{5, 0.5f, 2, "fighters/Tetsu"},
                      Hand{6, 0.5f, 2, "fighters/Rook"}, Hand{8, 0.5f, 2, "fighters/Tempest"},
                      Hand{11, 0.5f, 2, "fighters/Drake"}),
    [](const ::testing::TestParamInfo<Hand>& info) {
      std::string name = info.param.fighter;
      return name.substr(name.find('/') + 1) + "Seed" + std::to_string(info.param.seed);
    });

}  // namespace
