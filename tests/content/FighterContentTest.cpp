// The fighters, enemies, projectiles and effects load, and each fighter's clip carries what its
// controller plays: the named states, events that reach its own scripts, tracks whose targets
// exist, skill spawner indices that fit its lists, and dashes that start from the arena's spawn points.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "content/ContentChecks.h"
#include "fighters/AndroidEnemy.h"
#include "fighters/DefendEnemy.h"
#include "fighters/DetectorScript.h"
#include "fighters/EnemyControler.h"
#include "fighters/PlayerControler.h"
#include "fighters/TeleportEnemy.h"
#include "platform/anim/Animatable.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/core/ContentError.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Template.h"
#include "platform/scene/TemplateLibrary.h"
#include "skills/AndroidBarier.h"
#include "skills/MiniBomb.h"
#include "skills/SkillHelper.h"
#include "skills/SkillObject.h"
#include "skills/SkillObjectDontDestroy.h"

using namespace platform;

namespace {

// A fighter spawned from its template (hooks have run, no frame has) with what its clip holds.
struct Fighter {
  std::string name;
  SceneObject* root = nullptr;
  const AnimationClip* clip = nullptr;
  game::SkillHelper* helper = nullptr;
  std::vector<std::string> skills;
  std::string special;   // enemies
  std::string finisher;  // the player's end of a multi-hit skill
};

Fighter SpawnFighter(const std::string& name) {
  Fighter f;
  f.name = name;
  f.root = Spawn(*TemplateLibrary::Global().Get(name), Vec3{});
  if (!f.root) return f;
  if (auto* p = f.root->GetComponent<AnimationPlayer>(); p && p->clip.clip) f.clip = p->clip.clip.get();
  f.helper = f.root->GetComponent<game::SkillHelper>();
  if (auto* pc = f.root->GetComponent<game::PlayerControler>()) {
    f.skills = pc->skills;
    f.finisher = pc->finishMultiName;
  }
  if (auto* ec = f.root->GetComponent<game::EnemyControler>()) {
    f.skills = ec->skills;
    f.special = ec->specialSkillName;
  }
  return f;
}

std::vector<std::string> Names(const char* folder) { return content::AssetNames("templates", folder); }

bool StartsRoutine(const AnimationState& s, const std::string& name) {
  for (auto& e : s.events)
    if (e.operation == name) return true;
  return false;
}

// The states a skill runs through: its `next` chain and, for a multi-hit skill, the finisher.
std::vector<const AnimationState*> SkillChain(const Fighter& f, const std::string& skill) {
  std::vector<const AnimationState*> out;
  std::set<std::string> seen;
  std::function<void(const std::string&)> walk = [&](const std::string& n) {
    const AnimationState* s = f.clip->Find(n);
    if (!s || !seen.insert(n).second) return;
    out.push_back(s);
    if (!s->next.empty()) walk(s->next);
    if (StartsRoutine(*s, "AutoReturnAfterMultiSkill")) walk(f.finisher);
    if (StartsRoutine(*s, "FinishSkillMultiBomb")) walk("Final");  // the multi-bomb plays it after its slow
  };
  walk(skill);
  return out;
}

float SpawnX(const char* point) {
  std::ifstream in(test::TestWorld::AssetsDir() + "/scenes/match.json");
  nlohmann::json scene = nlohmann::json::parse(in);
  for (auto& o : scene["objects"])
    if (o["name"] == point) return o["position"][0].get<float>();
  ADD_FAILURE() << "no " << point << " in the match scene";
  return 0;
}

TEST(MatchContent, EveryTemplateAndClipLoads) {
  test::TestWorld w;
  for (const char* folder : {"fighters", "enemies", "skills", "effects"}) {
    std::vector<std::string> names = Names(folder);
    EXPECT_FALSE(names.empty()) << "no templates in " << folder;
    for (auto& n : names) {
      try {
        TemplateLibrary::Global().Get(n);
      } catch (const ContentError& e) {
        ADD_FAILURE() << e.what();
      }
    }
  }
  for (const char* folder : {"fighters", "enemies", "skills", "effects", "ui"}) {
    for (auto& n : content::AssetNames("anims", folder)) {
      try {
        AnimationLibrary::Global().Get(n);
      } catch (const ContentError& e) {
        ADD_FAILURE() << e.what();
      }
    }
  }
  EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST(MatchContent, FightersAreTaggedPuppetsWithBodies) {
  test::TestWorld w;
  for (const char* folder : {"fighters", "enemies"}) {
    for (auto& n : Names(folder)) {
      Fighter f = SpawnFighter(n);
      ASSERT_NE(f.root, nullptr) << n;
      EXPECT_EQ(f.root->tag, std::string(folder) == "fighters" ? "Player" : "Enemy") << n;
      EXPECT_NE(f.root->GetComponent<Rigidbody2D>(), nullptr) << n;
      auto* box = f.root->GetComponent<BoxCollider2D>();
      ASSERT_NE(box, nullptr) << n;
      EXPECT_FALSE(box->isTrigger) << n << ": the fighter's own box stands on the ground";
      EXPECT_NE(f.clip, nullptr) << n;
      EXPECT_NE(f.helper, nullptr) << n;
      EXPECT_FALSE(f.skills.empty()) << n;
      // A puppet of shape parts, not one picture.
      EXPECT_GE(f.root->GetComponentsInChildren<SpriteRenderer>(true).size(), 12u) << n;
    }
  }
}

TEST(MatchContent, FighterClipsHoldEveryStateTheirControllerPlays) {
  test::TestWorld w;
  for (const char* folder : {"fighters", "enemies"}) {
    bool player = std::string(folder) == "fighters";
    for (auto& n : Names(folder)) {
      Fighter f = SpawnFighter(n);
      ASSERT_NE(f.clip, nullptr) << n;
      std::vector<std::string> needed = {"Idle", "Damaged", "Die", player ? "Defend" : "Counter"};
      if (!player) needed.push_back(f.special);
      if (f.root->GetComponent<game::AndroidEnemy>() || f.root->GetComponent<game::DefendEnemy>())
        needed.push_back("Defend");
      if (f.root->GetComponent<game::TeleportEnemy>()) needed.push_back("Teleport");
      needed.insert(needed.end(), f.skills.begin(), f.skills.end());
      for (auto& s : needed) EXPECT_NE(f.clip->Find(s), nullptr) << n << " lacks state \"" << s << "\"";
      EXPECT_GE(f.skills.size(), 2u) << n;
      EXPECT_LE(f.skills.size(), 3u) << n;
    }
  }
}

TEST(MatchContent, EverySkillEndsByReturningToRest) {
  test::TestWorld w;
  for (const char* folder : {"fighters", "enemies"}) {
    for (auto& n : Names(folder)) {
      Fighter f = SpawnFighter(n);
      ASSERT_NE(f.clip, nullptr) << n;
      std::vector<std::string> skills = f.skills;
      if (!f.special.empty()) skills.push_back(f.special);
      for (auto& skill : skills) {
        bool returns = false;
        for (const AnimationState* s : SkillChain(f, skill)) returns = returns || StartsRoutine(*s, "ReturnIdleAfterUseSkill");
        EXPECT_TRUE(returns) << n << ": skill " << skill << " never starts ReturnIdleAfterUseSkill";
      }
    }
  }
}

TEST(MatchContent, EveryEventReachesAScriptOfItsFighter) {
  test::TestWorld w;
  for (const char* folder : {"fighters", "enemies"}) {
    for (auto& n : Names(folder)) {
      Fighter f = SpawnFighter(n);
      ASSERT_NE(f.clip, nullptr) << n;
      for (auto& [name, state] : f.clip->States())
        for (auto& e : state.events)
          EXPECT_TRUE(content::Reaches(*f.root, e.operation, KindOf(e.argument)))
              << n << " state " << name << ": no script takes \"" << e.operation << "\" ("
              << ArgKindName(KindOf(e.argument)) << ")";
    }
  }
}

TEST(MatchContent, EveryTrackTargetExistsAndShowsWhatItAnimates) {
  test::TestWorld w;
  std::vector<std::string> names = Names("fighters");
  for (auto& n : Names("enemies")) names.push_back(n);
  for (auto& n : names) {
    Fighter f = SpawnFighter(n);
    ASSERT_NE(f.clip, nullptr) << n;
    for (auto& [name, state] : f.clip->States()) {
      for (auto& t : state.tracks) {
        SceneObject* target = t.target.empty() ? f.root : f.root->FindChild(t.target);
        ASSERT_NE(target, nullptr) << n << " state " << name << ": no child \"" << t.target << "\"";
        bool shows = t.property == TrackProperty::Color || t.property == TrackProperty::Alpha ||
                     t.property == TrackProperty::Sprite;
        if (shows) {
          EXPECT_NE(target->GetComponent<Animatable>(), nullptr) << n << " " << name << " " << t.target;
        }
        if (t.property == TrackProperty::Sprite) {
          for (auto& k : t.keys) EXPECT_TRUE(SpriteCatalogue::Global().Contains(k.sprite)) << k.sprite;
        }
      }
    }
  }
}

// SumonObject switches on an object of the fighter; SumonDestroyableObject copies a template.
TEST(MatchContent, SkillSpawnerCallsFitTheSpawnerLists) {
  test::TestWorld w;
  std::vector<std::string> names = Names("fighters");
  for (auto& n : Names("enemies")) names.push_back(n);
  for (auto& n : names) {
    Fighter f = SpawnFighter(n);
    ASSERT_NE(f.helper, nullptr) << n;
    const game::SkillHelper& h = *f.helper;
    EXPECT_EQ(h.objects.size(), h.transforms.size()) << n;
    for (auto& [name, state] : f.clip->States()) {
      for (auto& e : state.events) {
        bool object = e.operation == "SumonObject", copy = e.operation == "SumonDestroyableObject";
        if (!object && !copy) continue;
        ASSERT_TRUE(std::holds_alternative<int32_t>(e.argument)) << n << " " << name;
        size_t i = static_cast<size_t>(std::get<int32_t>(e.argument));
        ASSERT_LT(i, h.objects.size()) << n << " " << name;
        EXPECT_TRUE(h.transforms[i]) << n << " " << name << ": no spawn point " << i;
        if (object) {
          EXPECT_TRUE(h.objects[i].object) << n << " " << name << ": entry " << i << " is no object";
        } else {
          EXPECT_TRUE(h.objects[i].tpl) << n << " " << name << ": entry " << i << " is no template";
        }
      }
      if (StartsRoutine(state, "ShowExtraEffect")) {
        EXPECT_TRUE(h.extraEffect) << n;
      }
      if (StartsRoutine(state, "ShowExtraEffect2")) {
        EXPECT_TRUE(h.extraEffect2) << n;
      }
    }
  }
}

// The finisher slows time and always gives it back within the same state.
TEST(MatchContent, SlowMotionIsAlwaysUndoneInTheSameState) {
  test::TestWorld w;
  std::vector<std::string> names = Names("fighters");
  for (auto& n : Names("enemies")) names.push_back(n);
  for (auto& n : names) {
    Fighter f = SpawnFighter(n);
    bool anySlow = false;
    for (auto& [name, state] : f.clip->States()) {
      float slow = -1, normal = -1;
      for (auto& e : state.events) {
        if (e.operation == "SlowTimeScale") slow = e.time;
        if (e.operation == "NormalTimeScale") normal = e.time;
      }
      if (slow < 0) continue;
      anySlow = true;
      EXPECT_GT(normal, slow) << n << " " << name;
    }
    EXPECT_TRUE(anySlow) << n << " has no slow-motion finisher";
  }
}

// Dashes key the fighter's own position, so they must leave from and come back to its spawn point.
TEST(MatchContent, DashesStartAndEndAtTheSpawnPoints) {
  test::TestWorld w;
  struct Side {
    const char* folder;
    const char* point;
  } sides[] = {{"fighters", "PlayerSpawnPoint"}, {"enemies", "EnemySpawnPoint"}};
  for (auto& side : sides) {
    float x = SpawnX(side.point);
    for (auto& n : Names(side.folder)) {
      Fighter f = SpawnFighter(n);
      for (auto& [name, state] : f.clip->States())
        for (auto& t : state.tracks) {
          if (!t.target.empty() || t.property != TrackProperty::Position) continue;
          EXPECT_FLOAT_EQ(t.keys.front().values[0], x) << n << " " << name;
          EXPECT_FLOAT_EQ(t.keys.back().values[0], x) << n << " " << name;
        }
    }
  }
}

TEST(MatchContent, EnemyVariantsCarryTheirOwnParts) {
  test::TestWorld w;
  bool android = false, defender = false, teleporter = false, plain = false;
  for (auto& n : Names("enemies")) {
    Fighter f = SpawnFighter(n);
    if (auto* a = f.root->GetComponent<game::AndroidEnemy>()) {
      android = true;
      EXPECT_TRUE(a->rayOrigion) << n;
      EXPECT_GT(a->rayLength, 0) << n;
      EXPECT_FALSE(f.root->GetComponentsInChildren<game::AndroidBarier>(true).empty()) << n << " has no barrier";
    } else if (f.root->GetComponent<game::DefendEnemy>()) {
      defender = true;
      ASSERT_NE(f.clip->Find(f.special), nullptr) << n;
      EXPECT_TRUE(StartsRoutine(*f.clip->Find(f.special), "DirectlyAttackPlayer")) << n;
    } else if (auto* t = f.root->GetComponent<game::TeleportEnemy>()) {
      teleporter = true;
      auto detectors = f.root->GetComponentsInChildren<game::DetectorScript>(true);
      ASSERT_EQ(detectors.size(), 1u) << n;
      EXPECT_EQ(detectors[0]->enemy.Get(), t) << n;
      auto* area = detectors[0]->Object().GetComponent<BoxCollider2D>();
      ASSERT_NE(area, nullptr) << n;
      EXPECT_TRUE(area->isTrigger) << n;
      EXPECT_NE(detectors[0]->Object().tag, "Enemy") << n << ": a hit on the detector would reach no fighter";
      ASSERT_NE(f.clip->Find("Teleport"), nullptr) << n;
      EXPECT_TRUE(StartsRoutine(*f.clip->Find("Teleport"), "SetNormalTag")) << n;
    } else {
      plain = true;
    }
  }
  EXPECT_TRUE(android && defender && teleporter && plain);
}

// Between them the fighters use every kind of projectile, each on the side it is tagged for.
TEST(MatchContent, ProjectilesAreTaggedForTheirSide) {
  test::TestWorld w;
  std::set<std::string> kinds;
  for (auto& n : Names("skills")) {
    SceneObject* o = Spawn(*TemplateLibrary::Global().Get(n), Vec3{0, 50, 0});
    ASSERT_NE(o, nullptr) << n;
    auto* box = o->GetComponent<BoxCollider2D>();
    ASSERT_NE(box, nullptr) << n;
    EXPECT_TRUE(box->isTrigger) << n;
    auto* s = o->GetComponent<game::SkillObject>();
    ASSERT_NE(s, nullptr) << n;
    kinds.insert(s->ClassName());
    EXPECT_EQ(o->tag, s->isSkillOfEnemy ? "SkillEnemy" : "Skill") << n;
    EXPECT_GE(s->typeExplosion, 0) << n;
    EXPECT_LE(s->typeExplosion, 5) << n;
    // The multi-bomb's bombs fly by their own speed, not the straight flight's.
    auto* bomb = dynamic_cast<game::MiniBomb*>(s);
    EXPECT_GT(bomb ? bomb->moveSpeed : s->moveSpeedX, 0) << n;
  }
  for (const char* folder : {"fighters", "enemies"})
    for (auto& n : Names(folder)) {
      Fighter f = SpawnFighter(n);
      if (!f.root->GetComponentsInChildren<game::SkillObjectDontDestroy>(true).empty()) {
        kinds.insert("SkillObjectDontDestroy");
      }
    }
  for (const char* k : {"SkillObject", "MiniSkillObject", "ExplosionSkill", "SkillObjectDontDestroy"})
    EXPECT_TRUE(kinds.count(k)) << "no " << k << " in the content";
}

}  // namespace
