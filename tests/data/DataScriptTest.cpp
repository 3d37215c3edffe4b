// The player data store on a headless world with a memory-only preference store.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <vector>

#include "data/DataScript.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/SceneManager.h"
#include "support/TestWorld.h"

using game::DataScript;
using platform::Prefs;

namespace {

// Coin changes are observed through a subscriber that notes both the value it was handed and the
// value the store returns at that moment, so a notification sent before saving would make the two
// lists differ. The tests create a store with MakeStore, act on it, and check either the
// preference keys or what the subscriber received.
struct Subscriber : platform::Script {
  std::vector<int32_t> got;
  std::vector<int32_t> coinSeenInside;
  void Changed(int32_t c) {
    got.push_back(c);
    coinSeenInside.push_back(DataScript::Instance->GetCoin());
  }
};
// Registers the type during static initialisation, before a test adds it as a component; the comma
// expression supplies the value for the constant.
const bool SUBSCRIBER_REGISTERED = (platform::Registry::Global().Register<Subscriber>("Subscriber"), true);

struct DataStore : ::testing::Test {
  test::TestWorld tw;
  // No frame has run when this returns, so a test that needs the keys written at startup must call
  // Step itself.
  DataScript* MakeStore() {
    auto* o = tw.Create("Data");
    return o->AddComponent<DataScript>();
  }
};

TEST_F(DataStore, FirstFrameWritesTheThreeKeysWithZero) {
  MakeStore();
  EXPECT_FALSE(Prefs::HasKey("Coin"));
  tw.Step();
  for (const char* k : {"Coin", "HiScore", "RemoveAds"}) {
    // Checked apart from the value, since reading 0 alone would not prove that the key was
    // written.
    EXPECT_TRUE(Prefs::HasKey(k)) << k;
    EXPECT_EQ(Prefs::GetInt(k), 0) << k;
  }
}

TEST_F(DataStore, AddCoinSavesBeforeNotifyingAlsoForZeroAndSpends) {
  DataScript* ds = MakeStore();
  tw.Step();
  Subscriber* sub = tw.Create("Sub")->AddComponent<Subscriber>();
  ds->ProcessOnCoinChange.Add(sub, &Subscriber::Changed);
  ds->AddCoin(1000);
  // Adding 0 still notifies, which is why 1000 is expected twice.
  ds->AddCoin(0);
  ds->AddCoin(-300);
  EXPECT_EQ(sub->got, (std::vector<int32_t>{1000, 1000, 700}));
  EXPECT_EQ(sub->coinSeenInside, sub->got);
  EXPECT_EQ(ds->GetCoin(), 700);
}

TEST_F(DataStore, AddCoinPastTheRangeHoldsAtItsEnd) {
  DataScript* ds = MakeStore();
  ds->AddCoin(INT32_MAX);
  // A plain 32-bit sum would overflow here; the total stays at 2147483647.
  ds->AddCoin(5);
  EXPECT_EQ(ds->GetCoin(), INT32_MAX);
}

TEST_F(DataStore, HiScoreIsOverwrittenWithoutComparing) {
  DataScript* ds = MakeStore();
  ds->SaveHiScore(50);
  ds->SaveHiScore(10);
  EXPECT_EQ(ds->GetHiScore(), 10);
}

TEST_F(DataStore, HasBuyRemoveAdsForMissingZeroOneAndOther) {
  DataScript* ds = MakeStore();
  EXPECT_FALSE(ds->HasBuyRemoveAds());
  // Any value other than 0 counts as bought, negative ones included.
  struct { int32_t v; bool want; } cases[] = {{0, false}, {1, true}, {-7, true}, {42, true}};
  for (auto c : cases) {
    Prefs::SetInt("RemoveAds", c.v);
    EXPECT_EQ(ds->HasBuyRemoveAds(), c.want) << c.v;
  }
  // Without this, the flag would still hold 42 from the last case, and the purchase would not
  // start from a missing key.
  Prefs::DeleteAll();
  ds->BuyRemoveAds();
  EXPECT_EQ(Prefs::GetInt("RemoveAds"), 1);
}

TEST_F(DataStore, SecondStoreFromReloadDestroysItselfAndFirstKeepsSubscribers) {
  std::string scene = ::testing::TempDir() + "/data_scene.json";
  std::ofstream(scene) << R"({"objects": [{"name": "Data", "components": [{"type": "DataScript"}]}]})";
  tw.LoadScene(scene);
  DataScript* first = DataScript::Instance.Get();
  ASSERT_NE(first, nullptr);
  Subscriber* sub = tw.Create("Sub")->AddComponent<Subscriber>();
  // The subscriber must outlive the second load, or it could not show that the first store kept
  // its list.
  tw.World().DontDestroyOnLoad(&sub->GetObject());
  first->ProcessOnCoinChange.Add(sub, &Subscriber::Changed);
  tw.Step();
  tw.LoadScene(scene);
  tw.Step(2);
  EXPECT_EQ(DataScript::Instance.Get(), first);
  int stores = 0;
  for (auto* r : tw.World().Roots())
    if (r->GetComponent<DataScript>()) ++stores;
  EXPECT_EQ(stores, 1);
  first->AddCoin(3);
  // A single entry means one notification, from the surviving store.
  EXPECT_EQ(sub->got, (std::vector<int32_t>{3}));
}

TEST_F(DataStore, DestroyedSubscriberIsSkipped) {
  DataScript* ds = MakeStore();
  Subscriber* sub = tw.Create("Sub")->AddComponent<Subscriber>();
  ds->ProcessOnCoinChange.Add(sub, &Subscriber::Changed);
  // The subscriber is destroyed without unsubscribing first, so the event still has to cope with
  // its entry.
  tw.World().Destroy(&sub->GetObject());
  tw.Step();
  ds->AddCoin(1);  // must not touch the freed subscriber
  EXPECT_EQ(ds->GetCoin(), 1);
}

}  // namespace
