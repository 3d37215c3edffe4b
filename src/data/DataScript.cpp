// Coins, best score and the ads-off flag, straight to and from the preference store.
#include "data/DataScript.h"

#include <algorithm>
#include <climits>

#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"

namespace game {

using platform::Prefs;

platform::Ref<DataScript> DataScript::Instance;

void DataScript::Describe(platform::ClassInfo<DataScript>& c) {
  c.Operation("AddCoin", &DataScript::AddCoin);
  c.Operation("SaveHiScore", &DataScript::SaveHiScore);
  c.Operation("BuyRemoveAds", &DataScript::BuyRemoveAds);
}

void DataScript::OnCreate() {
  if (!Instance) {
    Instance = this;
    GetWorld().DontDestroyOnLoad(&Object());
  } else if (Instance.Get() != this) {
    // The copy each later load of the first scene brings; the survivor keeps its subscribers.
    GetWorld().Destroy(&Object());
  }
}

void DataScript::OnFirstFrame() {
  for (const char* key : {"HiScore", "Coin", "RemoveAds"})
    if (!Prefs::HasKey(key)) Prefs::SetInt(key, 0);
  Prefs::Save();
}

int32_t DataScript::GetCoin() { return Prefs::GetInt("Coin"); }

void DataScript::AddCoin(int32_t numCoin) {
  // The store refuses no spend (callers check first); only a sum past the 32-bit range is held
  // at its end, so a huge reward can never wrap a total into a loss.
  int64_t sum = static_cast<int64_t>(GetCoin()) + numCoin;
  int32_t total = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
  Prefs::SetInt("Coin", total);
  Prefs::Save();
  if (!ProcessOnCoinChange.Empty()) ProcessOnCoinChange.Invoke(total);
}

int32_t DataScript::GetHiScore() { return Prefs::GetInt("HiScore"); }

void DataScript::SaveHiScore(int32_t newHiScore) {
  Prefs::SetInt("HiScore", newHiScore);
  Prefs::Save();
}

bool DataScript::HasBuyRemoveAds() { return Prefs::GetInt("RemoveAds") != 0; }

void DataScript::BuyRemoveAds() {
  Prefs::SetInt("RemoveAds", 1);
  Prefs::Save();
}

}  // namespace game
