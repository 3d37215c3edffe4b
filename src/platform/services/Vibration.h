// A short buzz of the device, where it has one (a phone's browser). The game asks; a backend,
// installed by the platform that has one, does it. Without a backend nothing happens.
#pragma once

#include <functional>

namespace platform {

class Vibration {
 public:
  using Backend = std::function<void(int milliseconds)>;
  static void Pulse(int milliseconds);
  // The platform's backend, or a test's recorder; an empty one turns the pulses off.
  static void SetBackend(Backend backend);
};

}  // namespace platform
