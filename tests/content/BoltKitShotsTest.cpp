// The Bolt rig's special moves in the match scene: what each deals to every enemy of the pool,
// and how they look at their key moments, drawn by the software
// backend: the fist clinging to the enemy, the stretched leg landing, the dash striking, the leap
// above the enemy, the blink above the arena, and the strider's kick. With STRIKEBAR_DOCS_DIR set, the frames are
// written there for the README.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "fighters/AndroidEnemy.h"
#include "fighters/DefendEnemy.h"
#include "fighters/EnemyControler.h"
#include "fighters/PlayerControler.h"
#include "fighters/TeleportEnemy.h"
#include "match/EnemySpawner.h"
#include "match/PlayerSpawner.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/render/sdl/SoftwareRenderTarget.h"
#include "support/MatchRoster.h"
#include "support/TestWorld.h"

namespace {

struct Shot {
  const char* fighter;
  const char* enemy;
  float seconds;  // after the hit on the bar
  const char* file;
  const char* shows;  // a root object the frame must hold, or "" for none
  bool enemysSpecial = false;  // the enemy's special after a failed defend row, not the fighter's
};

void PrintTo(const Shot& s, std::ostream* os) { *os << s.file; }

// The match with this fighter against this enemy, both landed and at rest.
game::PlayerControler* Meet(test::TestWorld& w, const std::string& fighter, const std::string& enemy) {
  test::StageMatch(w, test::RosterPlace("fighters/" + fighter), test::PoolPlace("enemies/" + enemy));
  w.StepSeconds(1.5f);
  return game::PlayerControler::instance.Get();
}

// The specials of the Bolt rig deal what the rig's meteor finisher does, give or take a few
// points, against every enemy (the dash strikes on each frame its ray meets the enemy).
TEST(BoltKitDamage, EachNewSpecialDealsAFinishersShareToEveryEnemy) {
  std::vector<std::string> enemies;
  {
    test::TestWorld w;
    w.LoadScene("match");
    for (auto& t : game::EnemySpawner::instance->enemies) enemies.push_back(t.name.substr(8));
  }
  for (const char* fighter : {"Bolt", "Drake", "Gale", "Oni", "Tetsu"}) {
    for (auto& enemy : enemies) {
      test::TestWorld w;
      game::PlayerControler* player = Meet(w, fighter, enemy);
      ASSERT_NE(player, nullptr);
      auto* foe = game::EnemyControler::instance.Get();
      foe->health = 1000;  // nobody falls mid-move
      if (auto* t = dynamic_cast<game::TeleportEnemy*>(foe)) t->percentTeleport = 0;
      if (auto* a = dynamic_cast<game::AndroidEnemy*>(foe)) a->percentUseSpecial = 0;
      if (auto* d = dynamic_cast<game::DefendEnemy*>(foe)) d->percentUseSpecial = 0;
      player->indexOfSkill = static_cast<int32_t>(player->skills.size()) - 1;
      std::string special = player->skills.back();
      player->Attack();
      w.StepSeconds(5);
      float dealt = 1000 - foe->health;
      EXPECT_GE(dealt, 10) << fighter << "'s " << special << " on " << enemy;
      EXPECT_LE(dealt, 24) << fighter << "'s " << special << " on " << enemy;
    }
  }
}

struct BoltKitShots : ::testing::TestWithParam<Shot> {};

TEST_P(BoltKitShots, TheMoveIsOnScreenAtItsKeyMoment) {
  const Shot& s = GetParam();
  test::TestWorld w;
  game::PlayerControler* player = Meet(w, s.fighter, s.enemy);
  ASSERT_NE(player, nullptr);
  if (s.enemysSpecial) {
    game::EnemyControler::instance->StartRoutine("SpecialAttack");
  } else {
    player->indexOfSkill = static_cast<int32_t>(player->skills.size()) - 1;
    player->Attack();
  }
  w.StepSeconds(s.seconds);
  if (*s.shows) {
    EXPECT_NE(w.World().Find(s.shows), nullptr) << s.shows << " should be out";
  }

  platform::SoftwareRenderTarget target(platform::SpriteCatalogue::Global().Sprites(), 960, 540);
  w.Input().SetScreenSize(960, 540);
  target.Present(w.World().GetSystem<platform::RenderSystem>()->BuildDrawList());
  if (const char* dir = std::getenv("STRIKEBAR_DOCS_DIR"); dir && *dir) {
    EXPECT_TRUE(target.Screenshot(std::string(dir) + "/" + s.file));
  }
  std::set<uint32_t> colours;
  platform::RgbaImage img = target.ReadPixels();
  for (int y = 0; y < img.height; y += 8)
    for (int x = 0; x < img.width; x += 8) {
      const uint8_t* p = img.At(x, y);
      colours.insert(static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2]);
    }
  EXPECT_GT(colours.size(), 200u) << "a drawn arena has many colours";
}

INSTANTIATE_TEST_SUITE_P(
    Moves, BoltKitShots,
    ::testing::Values(Shot{"Bolt", "Brute", 2.05f, "kit-bolt-cling.png", "ClingFist"},
                      Shot{"Drake", "Guardian", 1.2f, "kit-bolt-leg.png", "StretchLeg"},
                      Shot{"Gale", "Android", 1.85f, "kit-bolt-dash.png", ""},
                      Shot{"Oni", "Brute", 1.3f, "kit-bolt-leap.png", "SkyBolt"},
                      Shot{"Tetsu", "Phantom", 1.5f, "kit-bolt-blink.png", "DiveDisc"},
                      Shot{"Rex", "Longshank", 1.9f, "kit-bolt-strider.png", "LashLegTwin", true}),
    [](const auto& info) {
      std::string n = info.param.file;
      return n.substr(9, n.size() - 13);
    });

}  // namespace
