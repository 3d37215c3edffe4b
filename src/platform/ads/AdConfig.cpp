// Reading and checking the provider's settings.
#include "platform/ads/AdConfig.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/services/Settings.h"

namespace platform {
namespace {

// Builds the ad provider's settings. FromSettings replaces a default only where its key exists,
// then Checked passes the three numbers through Clamped, which logs a warning whenever it has to
// change one.
float Clamped(const char* name, float value, float low, float high, float fallback) {
  // Tested first because comparisons with NaN are false, so the clamp would hand it back
  // unchanged.
  if (std::isnan(value)) {
    Log::Warning(std::string("ads: ") + name + " is not a number; using " + std::to_string(fallback));
    return fallback;
  }
  float c = std::clamp(value, low, high);
  if (c != value)
    Log::Warning(std::string("ads: ") + name + " " + std::to_string(value) + " is out of range; using " +
                 std::to_string(c));
  return c;
}

}  // namespace

AdConfig AdConfig::FromSettings(const Settings& s) {
  AdConfig c;
  if (s.Has("adLoadDelay")) c.loadDelay = s.GetFloat("adLoadDelay", c.loadDelay);
  if (s.Has("adFillRate")) c.fillRate = s.GetFloat("adFillRate", c.fillRate);
  if (s.Has("adForceFailure")) c.forceFailure = s.GetBool("adForceFailure", c.forceFailure);
  if (s.Has("adVideoCountdown")) c.videoCountdown = s.GetFloat("adVideoCountdown", c.videoCountdown);
  return c.Checked();
}

AdConfig AdConfig::Checked() const {
  AdConfig c = *this;
  AdConfig defaults;
  // An hour caps the waits: anything longer is a typo, not a wish.
  c.loadDelay = Clamped("adLoadDelay", loadDelay, 0, 3600, defaults.loadDelay);
  // A rate of 1.5 becomes 1 and -0.2 becomes 0, each with a warning, while NaN gives the default
  // and not a bound.
  c.fillRate = Clamped("adFillRate", fillRate, 0, 1, defaults.fillRate);
  c.videoCountdown = Clamped("adVideoCountdown", videoCountdown, 0, 3600, defaults.videoCountdown);
  return c;
}

}  // namespace platform
