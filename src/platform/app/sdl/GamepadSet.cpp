// Opening and closing hot-plugged controllers.
#include "platform/app/sdl/GamepadSet.h"

#include <string>

#include "platform/core/Log.h"

namespace platform {

// Keeps one open handle per controller, keyed by SDL's instance id, which stays the same while
// device indices shift as controllers come and go.
void GamepadSet::Added(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) {
    Log::Warning(std::string("a game controller could not be opened: ") + SDL_GetError());
    return;
  }
  SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  if (pads_.count(id)) {
    // Closing drops only the extra reference; the handle already in the map stays open.
    SDL_GameControllerClose(pad);  // opening twice only added a reference
    return;
  }
  const char* name = SDL_GameControllerName(pad);
  Log::Info(std::string("game controller connected: ") + (name ? name : "unnamed"));
  pads_[id] = pad;
}

void GamepadSet::Removed(SDL_JoystickID instance) {
  auto it = pads_.find(instance);
  if (it == pads_.end()) return;
  // Closed before the erase, since the map holds bare pointers and erasing alone would leak the
  // handle.
  SDL_GameControllerClose(it->second);
  pads_.erase(it);
  Log::Info("game controller disconnected");
}

void GamepadSet::CloseAll() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  pads_.clear();
}

}  // namespace platform
