// The game controllers that are plugged in, opened as they arrive and closed as they leave.
#pragma once

#include <SDL2/SDL_gamecontroller.h>

#include <map>

namespace platform {

class GamepadSet {
 public:
  GamepadSet() = default;
  ~GamepadSet() { CloseAll(); }
  GamepadSet(const GamepadSet&) = delete;
  GamepadSet& operator=(const GamepadSet&) = delete;

  void Added(int deviceIndex);
  void Removed(SDL_JoystickID instance);
  void CloseAll();
  size_t Count() const { return pads_.size(); }

 private:
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
};

}  // namespace platform
