// What the fighters ask of the moves, which build on the fighters: the side of a skill object
// they touch or see, and whether a fighter's spawned shots still fly. The skills give the answers
// when their classes are registered; until then nothing is a skill object and nothing flies.
#pragma once

namespace platform { class SceneObject; }

namespace game {

class MoveQueries {
 public:
  enum class Side { None, Player, Enemy };
  struct Answers {
    Side (*skillSide)(const platform::SceneObject& object) = nullptr;
    bool (*shotsInFlight)(platform::SceneObject& fighter) = nullptr;
  };

  // The side of the skill object on `object`; None when it carries none.
  static Side SkillSide(const platform::SceneObject& object);
  // Whether projectiles that `fighter`'s skill spawner spawned are still flying.
  static bool ShotsInFlight(platform::SceneObject& fighter);

  static void Use(Answers answers);
};

}  // namespace game
