// Every shipped skill reaches the other side's fighter in the match scene: each fighter's skills
// land on an enemy, and each enemy's skills and special land on the player's fighter. A skill
// that flies past its target leaves the round waiting for a stun that never comes.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "content/ContentChecks.h"
#include "fighters/EnemyControler.h"
#include "fighters/FighterLinks.h"
#include "fighters/PlayerControler.h"
#include "fighters/PlayerDefendDetector.h"
#include "match/MatchLinks.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Rect.h"
#include "platform/scene/Template.h"
#include "platform/scene/TemplateLibrary.h"
#include "support/MatchRoster.h"

using namespace platform;

namespace {

// A case's name from its template: "fighters/Ryn" reads "Ryn".
std::string CaseName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param.substr(info.param.find('/') + 1);
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

// The fighter whose hit box lies inside every other one of its list: what reaches it reaches them all.
int32_t SmallestBody(const std::vector<std::string>& templates) {
  test::TestWorld w;
  std::vector<Rect> boxes;
  for (auto& name : templates) {
    SceneObject* o = Spawn(*TemplateLibrary::Global().Get(name), Vec3{});
    auto* box = o ? o->GetComponent<BoxCollider2D>() : nullptr;
    boxes.push_back(box ? Rect::FromCenter(box->offset, box->size) : Rect{});
  }
  for (size_t i = 0; i < boxes.size(); ++i) {
    bool inside = true;
    for (auto& b : boxes)
      inside = inside && b.min.x <= boxes[i].min.x && b.min.y <= boxes[i].min.y && b.max.x >= boxes[i].max.x &&
               b.max.y >= boxes[i].max.y;
    if (inside) return static_cast<int32_t>(i);
  }
  ADD_FAILURE() << "no hit box lies inside all the others; pick the targets anew";
  return 0;
}

// The match scene with the chosen fighter and enemy, both at rest on the ground, the enemy's
// escapes (and the fighter's own dodge) switched off so that only the reach of a skill decides whether it lands.
struct Arena {
  test::TestWorld w;
  game::PlayerControler* player = nullptr;
  game::EnemyControler* enemy = nullptr;

  Arena(int32_t playerIndex, int32_t enemyIndex) {
    const test::StagedMatch m = test::StageMatch(w, playerIndex, enemyIndex);
    player = m.player;
    enemy = m.enemy;
    if (!player || !enemy) return;
    m.NoEscapes();
    if (auto* d = player->GetComponent<game::PlayerDefendDetector>()) d->percentUseSpecial = 0;
    w.StepSeconds(1.5f);  // the opening pose, and both bodies have landed
  }

  // Steps until `hurt` lost health, at most `seconds` of frames; true when it did. Then plays on
  // to the end of those seconds and gives in `rounds` how many times the fighters asked for the
  // next round meanwhile (the asks are only counted, so no new exchange opens): a skill whose hits
  // land apart must still ask once, whichever of their stuns ends last.
  bool Hurts(game::AbstractCharacterControler& hurt, int32_t& rounds, float seconds = 8) {
    struct RoundCounter : game::MatchLinks {
      int32_t asked = 0;
      void NextRound() override { ++asked; }
    } counter;
    game::FighterLinks::Use(&counter);
    const float before = hurt.health;
    const int frames = static_cast<int>(seconds / test::TestWorld::STEP);
    int i = 0;
    for (; i < frames && !(hurt.health < before); ++i) w.Step();
    const bool hurtIt = hurt.health < before;
    for (; i < frames; ++i) w.Step();
    game::FighterLinks::Use(nullptr);
    rounds = counter.asked;
    return hurtIt;
  }
};

// One case per fighter and per enemy, so that the test runner spreads the table over its cores.
class FighterSkills : public ::testing::TestWithParam<std::string> {};
class EnemySkills : public ::testing::TestWithParam<std::string> {};

TEST_P(FighterSkills, EachLandsOnTheEnemy) {
  const std::string fighter = GetParam();
  const std::vector<std::string> enemies = test::PoolNames();
  const int32_t p = test::RosterPlace(fighter);
  ASSERT_GE(p, 0);
  const int32_t target = SmallestBody(enemies);
  size_t skills = 0;
  for (size_t k = 0; k == 0 || k < skills; ++k) {
    Arena a(p, target);
    ASSERT_TRUE(a.player && a.enemy) << fighter;
    skills = a.player->skills.size();
    ASSERT_GT(skills, 0u) << fighter;
    a.player->indexOfSkill = static_cast<int32_t>(k);
    a.player->Attack();
    int32_t rounds = 0;
    EXPECT_TRUE(a.Hurts(*a.enemy, rounds)) << fighter << "'s " << a.player->skills[k] << " never reaches "
                                           << enemies[target];
    EXPECT_EQ(rounds, 1) << fighter << "'s " << a.player->skills[k];
  }
}

TEST_P(EnemySkills, EachAndTheSpecialLandOnThePlayersFighter) {
  const std::string enemy = GetParam();
  const std::vector<std::string> fighters = test::RosterNames();
  const int32_t e = test::PoolPlace(enemy);
  ASSERT_GE(e, 0);
  const int32_t target = SmallestBody(fighters);
  size_t skills = 0;
  // Every ordinary skill by a missed tap, then the special after a failed defend row.
  for (size_t k = 0; k == 0 || k <= skills; ++k) {
    Arena a(target, e);
    ASSERT_TRUE(a.player && a.enemy) << enemy;
    skills = a.enemy->skills.size();
    ASSERT_GT(skills, 0u) << enemy;
    bool special = k == skills;
    std::string name = special ? a.enemy->specialSkillName : a.enemy->skills[k];
    if (!special) a.enemy->indexOfSkill = static_cast<int32_t>(k);
    a.enemy->StartRoutine(special ? "SpecialAttack" : "Attack");
    int32_t rounds = 0;
    EXPECT_TRUE(a.Hurts(*a.player, rounds)) << enemy << "'s " << name << " never reaches " << fighters[target];
    EXPECT_EQ(rounds, 1) << enemy << "'s " << name;
  }
}

INSTANTIATE_TEST_SUITE_P(SkillReach, FighterSkills, ::testing::ValuesIn(test::RosterNames()), CaseName);
INSTANTIATE_TEST_SUITE_P(SkillReach, EnemySkills, ::testing::ValuesIn(test::PoolNames()), CaseName);

}  // namespace
