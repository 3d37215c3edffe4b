// The failed-save notice: drawn over the UI of a loaded scene while saves fail, gone after one
// gets through.
#include "platform/ui/SaveNotice.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/ads/AdLayout.h"
#include "platform/ads/AdSystem.h"
#include "platform/ads/BannerView.h"
#include "platform/prefs/AtomicFile.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/TempFolder.h"
#include "platform/render/RenderSystem.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

// Makes a preference save fail on purpose and looks for the notice in the draw list of a running
// test world. An error injected into AtomicFile makes Prefs::Save fail, and the next list built
// should hold a text command with exactly the notice's text. The pointer found points into that
// list and is null when there is no notice. The injected error and the store in use are shared
// state, so each test clears the error after the failed save and gives the world's store back at
// the end.
const DrawCommand* FindNotice(const DrawList& list) {
  for (const DrawCommand& c : list.commands) {
    if (c.kind == DrawCommand::Kind::Text && c.text == SaveNotice::TEXT) return &c;
  }
  return nullptr;
}

TEST(SaveNotice, ShownInACornerOverTheGameWhileSavesFail) {
  test::TestWorld tw;
  tw.LoadScene("match");
  tw.Step(5);
  testsupport::TempFolder dir;
  PreferenceStore store(dir.File("prefs"));
  Prefs::Use(&store);
  RenderSystem& render = *tw.World().GetSystem<RenderSystem>();
  // Nothing has failed yet, so the notice found later can only come from the failed save.
  EXPECT_EQ(FindNotice(render.BuildDrawList()), nullptr);

  AtomicFile::InjectWriteError(ENOSPC);
  EXPECT_FALSE(Prefs::Save());
  // Cleared at once, so the save further down can succeed.
  AtomicFile::InjectWriteError(0);
  tw.Step(1);
  const DrawList& list = render.BuildDrawList();
  const DrawCommand* notice = FindNotice(list);
  ASSERT_NE(notice, nullptr);
  EXPECT_GT(notice->center.x, list.width * 0.6f) << "right side";
  // Draw commands have y growing upwards, so a small y is near the bottom.
  EXPECT_LT(notice->center.y, list.height * 0.2f) << "bottom";
  EXPECT_LE(notice->center.x + notice->size.x / 2, static_cast<float>(list.width));
  // The last layer while no ad is up (a match in play hides the banner): nothing covers it.
  EXPECT_EQ(notice, &list.commands.back());

  EXPECT_TRUE(Prefs::Save());
  EXPECT_EQ(FindNotice(render.BuildDrawList()), nullptr) << "gone after a save that succeeds";
  // Put back before the local store is destroyed at the end of the test.
  Prefs::Use(&tw.Prefs());
}

TEST(SaveNotice, StandsAboveABottomBannerItWouldMeet) {
  test::TestWorld tw;
  AdSystem& ads = *tw.World().GetSystem<AdSystem>();
  ads.SetConfig({0, 1, false, 5});
  BannerView banner("unit/banner", AdSize::Banner, AdPosition::Bottom);
  banner.LoadAd(AdRequest());
  banner.Show();
  tw.Step(2);
  // Without a visible banner the position check below would prove nothing.
  ASSERT_TRUE(banner.IsVisible());
  testsupport::TempFolder dir;
  PreferenceStore store(dir.File("prefs"));
  Prefs::Use(&store);
  AtomicFile::InjectWriteError(EROFS);
  EXPECT_FALSE(Prefs::Save());
  AtomicFile::InjectWriteError(0);

  const DrawList& list = tw.World().GetSystem<RenderSystem>()->BuildDrawList();
  const DrawCommand* notice = FindNotice(list);
  ASSERT_NE(notice, nullptr);
  AdRect strip = AdLayout::For(list.width, list.height).Banner(AdPosition::Bottom);
  // The lower edge of the notice must lie above the upper edge of the banner strip, so the two do
  // not even touch.
  EXPECT_GT(notice->center.y - notice->size.y / 2, strip.center.y + strip.size.y / 2);
  banner.Hide();
  // Looked up again because the list is rebuilt. No save has succeeded since the failure, so the
  // notice must still be there, only lower.
  notice = FindNotice(tw.World().GetSystem<RenderSystem>()->BuildDrawList());
  ASSERT_NE(notice, nullptr);
  EXPECT_LT(notice->center.y, strip.center.y) << "back in the corner once the banner is gone";
  Prefs::Use(&tw.Prefs());
}

}  // namespace
