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
#include "data/FighterRoster.h"
#include "fighters/AndroidEnemy.h"
#include "fighters/DefendEnemy.h"
#include "fighters/DetectorScript.h"
#include "fighters/EnemyControler.h"
#include "fighters/PlayerControler.h"
#include "fighters/PlayerDefendDetector.h"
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
#include "skills/HoplinAxit.h"
#include "skills/MiniSkillCombo.h"
#include "skills/GormBodyPart.h"
#include "skills/GormLeg.h"
#include "skills/MiniBomb.h"
#include "skills/SkillHelper.h"
#include "skills/SkillObject.h"
#include "skills/SkillObjectDontDestroy.h"
#include "skills/SkillFastMove.h"
#include "skills/VeltoSkillObject.h"
#include "skills/VexaBarierSkill.h"

using namespace platform;

namespace {

// A fighter spawned from its template (hooks have run, no frame has) with what its clip holds.
struct Fighter {
  // Folder and name together, such as "fighters/Bolt", the form Names returns. ForeignStates
  // compares it with those names to leave the fighter itself out, so a bare "Bolt" would never
  // match.
  std::string name;
  SceneObject* root = nullptr;
  // Borrowed from the fighter's AnimationPlayer, and null when the template has no player or no
  // clip. SkillChain and ForeignStates dereference it without a check, so a test asserts it before
  // calling them if a broken template should fail cleanly. ForeignStates also uses the address to
  // tell which fighters share a rig.
  const AnimationClip* clip = nullptr;
  game::SkillHelper* helper = nullptr;
  // Filled from whichever controller the root carries, and empty when it has neither, so a loop
  // over it would then pass without checking anything. FightersAreTaggedPuppetsWithBodies is the
  // test that rejects an empty list.
  std::vector<std::string> skills;
  std::string special;   // enemies
  std::string finisher;  // the player's end of a multi-hit skill
};

// Spawns the template at the world's origin, not at its place in the match, so tests on positions
// read the clip's keys and not where the fighter stands. When the spawn yields nothing, only the
// name is set and the pointers stay null. Components are looked up on the root alone.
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

// Gives paths relative to assets/templates, which are the names TemplateLibrary takes. A missing
// or empty folder already fails the running test inside AssetNames, so the loops over the result
// can't pass by having nothing to do.
std::vector<std::string> Names(const char* folder) { return content::AssetNames("templates", folder); }

// Matches the operation's name only, whatever the event's time or argument, and doesn't check that
// any script takes it. EveryEventReachesAScriptOfItsFighter covers that side.
bool StartsRoutine(const AnimationState& s, const std::string& name) {
  for (auto& e : s.events)
    if (e.operation == name) return true;
  return false;
}

// The states a skill runs through: its `next` chain and, for a multi-hit skill, the finisher.
std::vector<const AnimationState*> SkillChain(const Fighter& f, const std::string& skill) {
  // Kept in the order the walk reaches the states, because DashesStartAndEndAtTheSpawnPoints takes
  // the first and last position tracks found along it as the start and end of the whole move.
  std::vector<const AnimationState*> out;
  std::set<std::string> seen;
  // Held in a std::function because a lambda can't call itself by its own name: it captures the
  // variable by reference, and the variable must be declared with its type before the body uses
  // it.
  std::function<void(const std::string&)> walk = [&](const std::string& n) {
    const AnimationState* s = f.clip->Find(n);
    // A name the clip lacks is skipped silently, so a chain can come back short or empty; whether
    // the needed states exist is tested elsewhere. The set of seen names stops loops: if A leads
    // to B and B back to A, the result is A, B and the walk ends.
    if (!s || !seen.insert(n).second) return;
    out.push_back(s);
    // The `next` branch is followed to its end before the states that events lead to. For a state
    // A with `next` B that also starts AutoReturnAfterMultiSkill, with finisher C, the result is
    // A, B, C. Swapping these lines would change which state counts as the last.
    if (!s->next.empty()) walk(s->next);
    if (StartsRoutine(*s, "AutoReturnAfterMultiSkill")) walk(f.finisher);
    // The special moves' scripts play the states that follow.
    if (auto* combo = f.root->GetComponent<game::MiniSkillCombo>(); combo && StartsRoutine(*s, "ChangeToLoop")) {
      // The loop goes in before the end state so that the end state is the later of the two in the
      // chain, as the dash test needs when it looks for the return to the spawn point.
      walk(combo->loopState);
      walk(combo->endState);
    }
    if (f.root->GetComponent<game::VexaBarierSkill>() && StartsRoutine(*s, "Teleport")) walk("Teleport");
    if (auto* dash = f.root->GetComponent<game::SkillFastMove>(); dash && StartsRoutine(*s, "FinishFastMoveAtk"))
      walk(dash->finishStateName);
    // The striking dash comes home by playing "Teleport" from its script.
    if (StartsRoutine(*s, "EnableFastMove")) walk("Teleport");
    if (StartsRoutine(*s, "FinishSkillMultiBomb")) walk("Final");  // the multi-bomb plays it after its slow
  };
  walk(skill);
  return out;
}

// What the fighter plays on its own: its skills and special, and its defence against projectiles.
std::vector<std::string> OwnMoves(const Fighter& f) {
  // Skills come first, then an enemy's special, then the defence. The defence is added only if the
  // detector sits on the root itself, and it is the one move here that
  // EverySkillEndsByReturningToRest leaves out of its own list.
  std::vector<std::string> moves = f.skills;
  if (!f.special.empty()) moves.push_back(f.special);
  if (auto* d = f.root->GetComponent<game::PlayerDefendDetector>()) moves.push_back(d->defendSkillName);
  return moves;
}

std::vector<std::string> Names(const char* folder);

// States of a shared rig's clip that only other fighters play: moves whose scripts this one lacks.
std::set<std::string> ForeignStates(const Fighter& f, const char* folder) {
  // `own` is complete before any other fighter is looked at, so a state that both use counts as
  // this fighter's and stays checked. A state that no walked move reaches isn't foreign either, so
  // the callers check it too.
  std::set<std::string> own, others;
  for (auto& m : OwnMoves(f))
    for (const AnimationState* s : SkillChain(f, m)) own.insert(s->name);
  for (auto& n : Names(folder)) {
    if (n == f.name) continue;
    // Every call spawns the folder's other fighters again, 80 units above the origin where
    // SpawnFighter puts the one under test.
    SceneObject* root = Spawn(*TemplateLibrary::Global().Get(n), Vec3{0, 80, 0});
    auto* p = root ? root->GetComponent<AnimationPlayer>() : nullptr;
    // Compares addresses, not names or contents: two fighters share a rig only when their players
    // hold the very same clip object. Two equal clips loaded as separate objects would count as
    // different rigs, and no state would then be foreign.
    if (!p || p->clip.clip.get() != f.clip) continue;
    Fighter g;
    g.name = n;
    g.root = root;
    g.clip = f.clip;
    if (auto* pc = root->GetComponent<game::PlayerControler>()) g.skills = pc->skills;
    for (auto& m : OwnMoves(g))
      for (const AnimationState* s : SkillChain(g, m))
        if (!own.count(s->name)) others.insert(s->name);
  }
  return others;
}

// Reads the scene file directly, without loading the match, and looks only at the scene's
// top-level objects. `position[0]` is the x coordinate. A missing point fails the test through
// ADD_FAILURE, and the 0 returned only lets the caller run on.
float SpawnX(const char* point) {
  std::ifstream in(test::TestWorld::AssetsDir() + "/scenes/match.json");
  nlohmann::json scene = nlohmann::json::parse(in);
  for (auto& o : scene["objects"])
    if (o["name"] == point) return o["position"][0].get<float>();
  ADD_FAILURE() << "no " << point << " in the match scene";
  return 0;
}

// Each load has its own try block, so one broken file is reported and the rest are still tried.
// The second loop adds "ui", a folder of clips whose templates the first loop doesn't load.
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
  // Catches problems that were logged as errors during the loads without being thrown as a
  // ContentError.
  EXPECT_EQ(Log::ErrorCount(), 0);
}

// The ASSERT lines guard what is dereferenced next and end the whole test at the first fighter
// that fails them; the EXPECT lines report and go on to the next fighter.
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
      // Every fighter needs the first three states. The fourth depends on the side, and the lines
      // below add what an enemy's variant and its skill list call for, so an AndroidEnemy needs
      // both "Counter" and "Defend".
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

// The event may sit in any state of the chain, not only the first: a skill whose opening state
// lacks it passes when a follow-up state or the finisher starts it. A new way of moving from state
// to state in a script must be added to SkillChain, or such a skill fails here.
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

// Only components on the root count, since Reaches doesn't look at children; an event meant for a
// script on a child object fails. The argument's kind matters as well: an int may go to an
// operation that takes a float, but a float doesn't fit one that takes an int.
TEST(MatchContent, EveryEventReachesAScriptOfItsFighter) {
  test::TestWorld w;
  for (const char* folder : {"fighters", "enemies"}) {
    for (auto& n : Names(folder)) {
      Fighter f = SpawnFighter(n);
      ASSERT_NE(f.clip, nullptr) << n;
      std::set<std::string> foreign = ForeignStates(f, folder);
      for (auto& [name, state] : f.clip->States())
        for (auto& e : state.events) {
          // A shared rig's clip also holds events for scripts that only the other fighters carry,
          // and those would fail here for no fault of this fighter.
          if (foreign.count(name)) continue;
          EXPECT_TRUE(content::Reaches(*f.root, e.operation, KindOf(e.argument)))
              << n << " state " << name << ": no script takes \"" << e.operation << "\" ("
              << ArgKindName(KindOf(e.argument)) << ")";
        }
    }
  }
}

// Foreign states are not skipped here, unlike in the event test: every fighter on a shared rig
// must have all the child objects the clip moves, even for moves it doesn't play itself.
TEST(MatchContent, EveryTrackTargetExistsAndShowsWhatItAnimates) {
  test::TestWorld w;
  std::vector<std::string> names = Names("fighters");
  for (auto& n : Names("enemies")) names.push_back(n);
  for (auto& n : names) {
    Fighter f = SpawnFighter(n);
    ASSERT_NE(f.clip, nullptr) << n;
    for (auto& [name, state] : f.clip->States()) {
      for (auto& t : state.tracks) {
        // An empty target means the fighter's root; any other is a child path looked up from the
        // root.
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
    // One event argument picks an entry from both lists, what to summon and where, so they have to
    // stay the same length and in the same order.
    EXPECT_EQ(h.objects.size(), h.transforms.size()) << n;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test on the name's folder.
    std::set<std::string> foreign = ForeignStates(f, n.rfind("fighters/", 0) == 0 ? "fighters" : "enemies");
    for (auto& [name, state] : f.clip->States()) {
      if (foreign.count(name)) continue;
      for (auto& e : state.events) {
        bool object = e.operation == "SumonObject", copy = e.operation == "SumonDestroyableObject";
        if (!object && !copy) continue;
        // std::get throws when the variant holds another type, so the kind is asserted first.
        ASSERT_TRUE(std::holds_alternative<int32_t>(e.argument)) << n << " " << name;
        // The cast makes one comparison cover both ends of the range: an argument of -1 turns into
        // the largest size_t value, and the check below rejects it as it would an index past the
        // end.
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
      // -1 stands for "no such event". With slow at 0.4 and no event to undo it, normal stays -1
      // and the comparison fails; with normal at 0.9 it passes. When a state has several of
      // either, the one listed last counts.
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

// Dashes key the fighter's own position, so they must leave from and come back to its spawn point;
// a combo may stand off it between its states, but its first state leaves from it and its last
// comes back. A teleport comes back to it too.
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
      // States of moves that run through more than one state. They are exempt from the
      // state-by-state check further down, because a middle state may begin and end away from the
      // spawn point.
      std::set<std::string> chained;
      for (auto& move : OwnMoves(f)) {
        std::vector<const AnimationTrack*> dash;
        std::vector<const AnimationState*> chain = SkillChain(f, move);
        // Tracks are gathered across the whole chain, so only its outer ends are compared. With a
        // spawn point at x -5, a first state keyed from -5 to 2 and a second from 2 to -5 pass
        // together, though neither would pass alone.
        for (const AnimationState* s : chain)
          for (auto& t : s->tracks)
            if (t.target.empty() && t.property == TrackProperty::Position) dash.push_back(&t);
        if (chain.size() > 1)
          for (const AnimationState* s : chain) chained.insert(s->name);
        if (dash.empty()) continue;
        EXPECT_FLOAT_EQ(dash.front()->keys.front().values[0], x) << n << " " << move;
        EXPECT_FLOAT_EQ(dash.back()->keys.back().values[0], x) << n << " " << move;
      }
      std::set<std::string> foreign = ForeignStates(f, side.folder);
      // Covers the states outside any longer chain, including those no move plays, such as
      // "Damaged". Each root position track there has to start and end at the spawn point by
      // itself.
      for (auto& [name, state] : f.clip->States())
        for (auto& t : state.tracks) {
          if (chained.count(name) || foreign.count(name)) continue;
          if (!t.target.empty() || t.property != TrackProperty::Position) continue;
          EXPECT_FLOAT_EQ(t.keys.front().values[0], x) << n << " " << name;
          EXPECT_FLOAT_EQ(t.keys.back().values[0], x) << n << " " << name;
        }
      if (auto* teleport = f.root->GetComponent<game::VexaBarierSkill>()) {
        EXPECT_FLOAT_EQ(teleport->origionalX, x) << n;
      }
    }
  }
}

// The branches exclude each other, so an enemy is checked as the first variant that matches. The
// flags make the test fail when the enemies folder no longer has at least one of each variant and
// one plain enemy, since that variant's checks would otherwise just never run.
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
  // The checks read the object that carries the SkillObject, which in a beam can be a child of the
  // template's root, so its box and tag belong there and not on the root.
  test::TestWorld w;
  std::set<std::string> kinds;
  for (auto& n : Names("skills")) {
    SceneObject* root = Spawn(*TemplateLibrary::Global().Get(n), Vec3{0, 50, 0});
    ASSERT_NE(root, nullptr) << n;
    // The body part flies by its own rule and strikes without contact, always the enemy.
    if (auto* part = root->GetComponent<game::GormBodyPart>()) {
      auto* box = root->GetComponent<BoxCollider2D>();
      ASSERT_NE(box, nullptr) << n;
      EXPECT_TRUE(box->isTrigger) << n;
      EXPECT_EQ(root->tag, "Skill") << n;
      EXPECT_GE(part->typeExplosion, 0) << n;
      EXPECT_LE(part->typeExplosion, 5) << n;
      EXPECT_GT(part->speed, 0) << n;
      continue;
    }
    // A beam is one part of its set-up; every other projectile is the template itself.
    auto* s = root->GetComponentInChildren<game::SkillObject>();
    ASSERT_NE(s, nullptr) << n;
    SceneObject* o = &s->Object();
    auto* box = o->GetComponent<BoxCollider2D>();
    ASSERT_NE(box, nullptr) << n;
    EXPECT_TRUE(box->isTrigger) << n;
    // Records the name of the projectile's actual class, which the list at the end compares as
    // text. Renaming a class means changing that list too.
    kinds.insert(s->ClassName());
    EXPECT_EQ(o->tag, s->isSkillOfEnemy ? "SkillEnemy" : "Skill") << n;
    EXPECT_GE(s->typeExplosion, 0) << n;
    EXPECT_LE(s->typeExplosion, 5) << n;
    // A thrown projectile flies by its push in world axes, toward the player's side on the left.
    if (auto* thrown = dynamic_cast<game::HoplinAxit*>(s)) {
      EXPECT_LT(thrown->xForce, 0) << n;
      EXPECT_NE(o->GetComponent<Rigidbody2D>(), nullptr) << n << ": nothing to throw it with";
    } else if (auto* beam = dynamic_cast<game::VeltoSkillObject*>(s)) {
      EXPECT_GT(beam->speed, 0) << n;
      EXPECT_TRUE(beam->origionPosition && beam->veltoEnd) << n;
      EXPECT_GT(beam->maxSize, beam->startWidth) << n;
    } else if (auto* leg = dynamic_cast<game::GormLeg*>(s)) {
      // A leg moves only by the steps its clip calls for.
      EXPECT_NE(leg->deltaXMove, 0) << n;
    } else if (auto* bomb = dynamic_cast<game::MiniBomb*>(s)) {
      // The multi-bomb's bombs fly by their own speed, not the straight flight's.
      EXPECT_GT(bomb->moveSpeed, 0) << n;
    } else {
      // The fallback for straight flight. A new projectile that moves in some other way needs its
      // own branch above, or it is held to moveSpeedX.
      EXPECT_GT(s->moveSpeedX, 0) << n;
    }
  }
  // SkillObjectDontDestroy is looked for inside the fighters themselves, as a part they carry, and
  // not only among the templates of the skills folder.
  for (const char* folder : {"fighters", "enemies"})
    for (auto& n : Names(folder)) {
      Fighter f = SpawnFighter(n);
      if (!f.root->GetComponentsInChildren<game::SkillObjectDontDestroy>(true).empty()) {
        kinds.insert("SkillObjectDontDestroy");
      }
    }
  for (const char* k :
       {"SkillObject", "MiniSkillObject", "ExplosionSkill", "SkillObjectDontDestroy", "HoplinAxit", "VeltoSkillObject"})
    EXPECT_TRUE(kinds.count(k)) << "no " << k << " in the content";
}

}  // namespace

namespace {

// The roster's names (its cards, the alert, the records board) follow the order of the match's
// fighter templates and the roster's portraits: a fighter added or moved in one list and not in
// the others would name the wrong fighter.
TEST(MatchContent, TheRostersNamesFollowTheMatchsFightersAndTheMenusPortraits) {
  std::ifstream matchFile(test::TestWorld::AssetsDir() + "/scenes/match.json");
  std::vector<std::string> templates;
  nlohmann::json match = nlohmann::json::parse(matchFile);
  // Takes the list from the object's first component, so PlayerSpawner has to stay first on that
  // object in the scene file.
  for (auto& o : match["objects"])
    if (o.value("name", "") == "PlayerSpawner") templates = o["components"][0]["players"].get<std::vector<std::string>>();
  std::ifstream menuFile(test::TestWorld::AssetsDir() + "/scenes/menu.json");
  std::vector<std::string> portraits;
  // Searches children to any depth, so the selection screen can move within the menu's tree
  // without breaking the test. If there were several such components, the last one visited would
  // win.
  std::function<void(const nlohmann::json&)> find = [&](const nlohmann::json& o) {
    for (auto& c : o.value("components", nlohmann::json::array()))
      if (c.value("type", "") == "CharSelectionControler") portraits = c["icons"].get<std::vector<std::string>>();
    for (auto& child : o.value("children", nlohmann::json::array())) find(child);
  };
  nlohmann::json menu = nlohmann::json::parse(menuFile);
  for (auto& o : menu["objects"]) find(o);
  // Both sizes are asserted before the loop indexes the lists by roster position. For a roster
  // name "Bolt" at position i, entry i must be "fighters/Bolt" in the match and "portraitBolt" in
  // the menu.
  ASSERT_EQ(static_cast<int>(templates.size()), game::FighterRoster::Size());
  ASSERT_EQ(static_cast<int>(portraits.size()), game::FighterRoster::Size());
  for (int i = 0; i < game::FighterRoster::Size(); ++i) {
    std::string name = game::FighterRoster::Name(i);
    EXPECT_EQ(templates[static_cast<size_t>(i)], "fighters/" + name);
    EXPECT_EQ(portraits[static_cast<size_t>(i)], "portrait" + name);
  }
}

}  // namespace
