/*
 * Pulses go to one process-wide backend, and are dropped while it is empty or the length is not
 * positive.
 */
#include "platform/services/Vibration.h"

#include <utility>

namespace platform {
namespace {
// Built on first use, so a backend can be installed from another file's static initialiser.
Vibration::Backend& Current() {
  static Vibration::Backend backend;
  return backend;
}
}  // namespace

void Vibration::Pulse(int milliseconds) {
  if (milliseconds > 0 && Current()) Current()(milliseconds);
}

void Vibration::SetBackend(Backend backend) { Current() = std::move(backend); }

}  // namespace platform
