// "NEW BEST!" over the arena, once a match: the first time its score passes the stored best.
#pragma once

namespace game {

class GameController;

class NewBest {
 public:
  // The match's score went up; a tutorial, or a first match with no best to beat, says nothing.
  static void ScoreRose(GameController& match);
};

}  // namespace game
