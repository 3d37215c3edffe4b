// What an ad load carries to the provider (extra parameters by name), and the provider's record
// of each load it was asked for.
#pragma once

#include <map>
#include <string>

namespace platform {

using AdExtras = std::map<std::string, std::string>;

enum class AdFormat { Banner, Interstitial, RewardedVideo };
const char* AdFormatName(AdFormat format);

struct AdRequest {
  AdExtras extras;
  AdRequest& AddExtra(const std::string& key, const std::string& value) {
    extras[key] = value;
    return *this;
  }
};

// One load as the provider received it; tests read these to see what the game asked for.
struct AdRequestRecord {
  AdFormat format = AdFormat::Banner;
  std::string adUnitId;
  AdExtras extras;
};

}  // namespace platform
