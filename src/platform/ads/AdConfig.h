// How the local ad provider behaves: how long a load takes, how often it fills, whether every
// load fails, and how long a rewarded video runs. Settings, so tests and players can drive
// every path.
#pragma once

namespace platform {

class Settings;

struct AdConfig {
  float loadDelay = 0.5f;       // real seconds from a load to its loaded or failed event
  float fillRate = 1.0f;        // chance that a load fills, 0..1
  bool forceFailure = false;    // every load fails
  float videoCountdown = 5.0f;  // real seconds a rewarded video runs before it pays

  // Reads adLoadDelay, adFillRate, adForceFailure and adVideoCountdown; a key that is absent
  // keeps its default.
  static AdConfig FromSettings(const Settings& settings);
  // Out-of-range values are brought into range with a log line naming the value.
  AdConfig Checked() const;
};

}  // namespace platform
