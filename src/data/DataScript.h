// The player data store: coins, best score and the ads-off flag, read from and saved to the
// preference store at once; survives scene loads as the one shared instance.
#pragma once

#include <cstdint>

#include "platform/core/Event.h"
#include "platform/core/Script.h"

namespace game {

using OnCoinChange = platform::Event<int32_t>;

class DataScript : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<DataScript>& c);
  static platform::Ref<DataScript> Instance;

  OnCoinChange ProcessOnCoinChange;

  int32_t GetCoin();
  void AddCoin(int32_t numCoin);
  int32_t GetHiScore();
  void SaveHiScore(int32_t newHiScore);
  bool HasBuyRemoveAds();
  void BuyRemoveAds();

  void OnCreate() override;
  void OnFirstFrame() override;
};

}  // namespace game
