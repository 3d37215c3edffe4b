// The Bolt rig's special moves at their key moments in the match scene, drawn by the software
// backend: the fist clinging to the enemy, the stretched leg landing, the dash striking, the leap
// above the enemy, the blink above the arena, and the strider's kick. With STRIKEBAR_DOCS_DIR set, the frames are
// written there for the README.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "fighters/EnemyControler.h"
#include "fighters/PlayerControler.h"
#include "match/EnemySpawner.h"
#include "match/PlayerSpawner.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/render/sdl/SoftwareRenderTarget.h"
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

int32_t IndexIn(const std::vector<platform::TemplateRef>& list, const std::string& name) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].name == name) return static_cast<int32_t>(i);
  ADD_FAILURE() << name << " is not in the spawner's list";
  return 0;
}

struct BoltKitShots : ::testing::TestWithParam<Shot> {};

TEST_P(BoltKitShots, TheMoveIsOnScreenAtItsKeyMoment) {
  const Shot& s = GetParam();
  test::TestWorld w;
  w.LoadScene("match");
  auto& players = game::PlayerSpawner::instance->players;
  int32_t fighter = IndexIn(players, std::string("fighters/") + s.fighter);
  int32_t enemy = IndexIn(game::EnemySpawner::instance->enemies, std::string("enemies/") + s.enemy);
  platform::Prefs::SetInt("indexPlayer", fighter);
  w.LoadScene("match");
  game::EnemySpawner::instance->isTest = true;
  game::EnemySpawner::instance->testEnemyIndex = enemy;
  w.Step();
  game::PlayerControler* player = game::PlayerControler::instance.Get();
  ASSERT_NE(player, nullptr);
  w.StepSeconds(1.5f);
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
                      Shot{"Gale", "Android", 1.45f, "kit-bolt-dash.png", ""},
                      Shot{"Oni", "Brute", 1.3f, "kit-bolt-leap.png", "SkyBolt"},
                      Shot{"Tetsu", "Phantom", 1.5f, "kit-bolt-blink.png", "DiveDisc"},
                      Shot{"Rex", "Longshank", 1.9f, "kit-bolt-strider.png", "LashLegTwin", true}),
    [](const auto& info) {
      std::string n = info.param.file;
      return n.substr(9, n.size() - 13);
    });

}  // namespace
