// Whether a tutorial controller is alive, which keeps the banner away outside a match. The
// tutorial controller publishes itself when it is created.
#pragma once

namespace platform { class Component; }

namespace game {

class TutorialHooks {
 public:
  // Held weakly: the tutorial reads as gone once its scene is unloaded.
  static void Publish(platform::Component* controller);
  static bool Alive();
};

}  // namespace game
