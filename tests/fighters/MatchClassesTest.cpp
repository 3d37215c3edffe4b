// The match's classes are reachable by name with their bases wired, so scene files, animation
// events, buttons and named messages find every field, operation and routine they use.
#include <gtest/gtest.h>

#include <string>

#include "GameRegistry.h"
#include "platform/core/Registry.h"

namespace {

using platform::ArgKind;
using platform::ClassDesc;
using platform::Registry;

// Looks up classes, operations and routines in the global registry by the same kind of strings
// that scenes and messages use, so a name that no longer matches shows up here. Find registers the
// game's classes itself, which lets each test run alone or in any order. For an unknown name it
// records a failure and returns one shared empty description, so the loops can go on to the
// remaining rows. Each test walks a table and prints the names of the row that failed.
const ClassDesc& Find(const char* name) {
  game::RegisterGameClasses();
  const ClassDesc* d = Registry::Global().Find(name);
  EXPECT_NE(d, nullptr) << name;
  static const ClassDesc none;
  return d ? *d : none;
}

TEST(MatchClasses, DerivedClassesReachTheirBases) {
  // A row states one link, so a longer chain is spread over several rows: MiniSkillObject to
  // SkillObject, SkillObject to MoveAbleObject, MoveAbleObject to MyGameObject.
  struct Case {
    const char* derived;
    const char* base;
  } cases[] = {
      {"AbstractCharacterControler", "MyGameObject"}, {"PlayerControler", "AbstractCharacterControler"},
      {"EnemyControler", "AbstractCharacterControler"}, {"AndroidEnemy", "EnemyControler"},
      {"DefendEnemy", "EnemyControler"},               {"TeleportEnemy", "EnemyControler"},
      {"ResultText", "MyGameObject"},                  {"MoveAbleObject", "MyGameObject"},
      {"SkillObject", "MoveAbleObject"},               {"MiniSkillObject", "SkillObject"},
      {"ExplosionSkill", "SkillObject"},               {"EffectHelper", "SkillHelper"},
      {"AndroidBarier", "MyGameObject"},
  };
  for (auto& c : cases) EXPECT_TRUE(Find(c.derived).IsA(&Find(c.base))) << c.derived << " -> " << c.base;
}

TEST(MatchClasses, OperationsCalledByName) {
  struct Case {
    const char* cls;
    const char* op;
    ArgKind kind;
  } cases[] = {
      {"TeleportEnemy", "GetDamage", ArgKind::Float},       {"DefendEnemy", "DirectlyAttackPlayer", ArgKind::None},
      {"TeleportEnemy", "SetNormalTag", ArgKind::None},     {"PlayerControler", "CastAtk", ArgKind::Float},
      {"PlayerControler", "StartEnd", ArgKind::None},       {"SkillObject", "Remove", ArgKind::None},
      {"ResultText", "Hide", ArgKind::None},                {"EffectHelper", "SumonDestroyableObject", ArgKind::Int},
      {"SkillHelper", "SumonObject", ArgKind::Int},         {"SkillHelper", "ShowExtraEffect", ArgKind::None},
      {"SkillHelper", "ShowExtraEffect2", ArgKind::None},   {"SkillHelper", "SlowTimeScale", ArgKind::None},
      {"SkillHelper", "NormalTimeScale", ArgKind::None},    {"MovingPart", "Stop", ArgKind::None},
      {"GameController", "Pause", ArgKind::None},           {"GameController", "Resume", ArgKind::None},
      {"GameController", "Replay", ArgKind::None},          {"GameController", "Quit", ArgKind::None},
      {"GameController", "ClickYesToWatchVideo", ArgKind::None},
  };
  // The argument kind is part of the lookup: GetDamage is asked for with a float, Remove with no
  // argument. Changing a parameter therefore matters here as much as changing a name.
  for (auto& c : cases) EXPECT_NE(Find(c.cls).FindOperation(c.op, c.kind), nullptr) << c.cls << "." << c.op;
}

// Routines have a lookup of their own, apart from operations. The player tests pass Attack, Defend
// and ReturnIdleAfterUseSkill to StartRoutine as strings, so a rename has to be made in both
// places.
TEST(MatchClasses, RoutinesStartedByName) {
  struct Case {
    const char* cls;
    const char* routine;
  } cases[] = {
      {"GameController", "GameOver"},         {"PlayerControler", "Attack"},
      {"PlayerControler", "Defend"},          {"PlayerControler", "ReturnIdleAfterUseSkill"},
      {"PlayerControler", "AutoReturnAfterMultiSkill"},
      {"AndroidEnemy", "Attack"},             {"DefendEnemy", "SpecialAttack"},
      {"TeleportEnemy", "RemoveThread"},      {"EnemyControler", "ReturnIdleAfterUseSkill"},
      {"MoveListController", "HideMoveList"},
  };
  for (auto& c : cases) EXPECT_NE(Find(c.cls).FindRoutine(c.routine), nullptr) << c.cls << "." << c.routine;
}

}  // namespace
