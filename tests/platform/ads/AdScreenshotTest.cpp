// The house ads as a player sees them, drawn by the software backend over the showcase: the
// banner strip, the full-screen card over a dimmed game, the video's countdown. With
// STRIKEBAR_DOCS_DIR set, each frame is also written there as a PNG for the docs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/ads/AdLayout.h"
#include "platform/ads/AdSystem.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardBasedVideoAd.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/render/sdl/SoftwareRenderTarget.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

constexpr int WIDTH = 960, HEIGHT = 540;  // small enough for the docs, big enough to read

struct Rgb {
  int r, g, b;
};

struct AdScreenshots : ::testing::Test {
  test::TestWorld tw;
  AdSystem& ads = *tw.World().GetSystem<AdSystem>();
  SoftwareRenderTarget target{SpriteCatalogue::Global().Sprites(), WIDTH, HEIGHT};
  AdLayout layout = AdLayout::For(WIDTH, HEIGHT);
  RgbaImage plain;  // the showcase without any ad

  AdScreenshots() {
    tw.Input().SetScreenSize(WIDTH, HEIGHT);
    tw.LoadScene("showcase");
    ads.SetConfig({0, 1, false, 5});
    tw.Step(30);  // particles under way
    plain = Draw("");
  }

  // Draws the current frame; writes it to the docs folder when one is given.
  RgbaImage Draw(const std::string& docsName) {
    const DrawList& list = tw.World().GetSystem<RenderSystem>()->BuildDrawList();
    target.Present(list);
    const char* dir = std::getenv("STRIKEBAR_DOCS_DIR");
    if (dir && *dir && !docsName.empty()) {
      EXPECT_TRUE(target.Screenshot(std::string(dir) + "/" + docsName));
    }
    return target.ReadPixels();
  }
  // A pixel by its position from the bottom-left, as the layout gives it.
  static Rgb At(const RgbaImage& img, Vec2 p) {
    const uint8_t* px = img.At(static_cast<int>(p.x), HEIGHT - 1 - static_cast<int>(p.y));
    return {px[0], px[1], px[2]};
  }
  static void ExpectNear(Rgb got, Rgb want, int tolerance, const char* what) {
    EXPECT_NEAR(got.r, want.r, tolerance) << what;
    EXPECT_NEAR(got.g, want.g, tolerance) << what;
    EXPECT_NEAR(got.b, want.b, tolerance) << what;
  }
  static bool HasText(const DrawList& list, const std::string& text) {
    for (const DrawCommand& c : list.commands)
      if (c.kind == DrawCommand::Kind::Text && c.text == text) return true;
    return false;
  }
};

TEST_F(AdScreenshots, BannerStripCoversTheBottomOfTheGame) {
  BannerView banner("house/banner", AdSize::Banner, AdPosition::Bottom);
  banner.LoadAd({});
  tw.Step();
  banner.Show();
  RgbaImage img = Draw("ad-banner.png");
  AdRect strip = layout.Banner(AdPosition::Bottom);
  // Right of the words, inside the strip: the strip's dark blue, nearly opaque over the tiles.
  Vec2 inside = strip.center + Vec2{strip.size.x * 0.45f, -strip.size.y * 0.3f};
  ExpectNear(At(img, inside), {20, 26, 51}, 14, "strip");
  Vec2 above = strip.center + Vec2{0, strip.size.y};
  ExpectNear(At(img, above), At(plain, above), 2, "the game above the strip is untouched");
  // The white line of words keeps off the gold "Ad" tag at the strip's left end.
  float unit = layout.unit;
  Vec2 tag{strip.center.x - strip.size.x / 2 + 16 * unit, strip.center.y};
  int white = 0;
  for (float y = tag.y - 7 * unit; y <= tag.y + 7 * unit; y += 1)
    for (float x = tag.x - 11 * unit; x <= tag.x + 11 * unit; x += 1) {
      Rgb p = At(img, {x, y});
      white += p.r > 240 && p.g > 240 && p.b > 240;
    }
  EXPECT_EQ(white, 0) << "words drawn over the tag";
}

TEST_F(AdScreenshots, FullScreenCardDimsTheGameAndShowsItsCloseButton) {
  InterstitialAd ad("house/full");
  ad.LoadAd({});
  tw.Step();
  ad.Show();
  tw.Step();
  ASSERT_TRUE(ad.IsShowing());
  RgbaImage img = Draw("ad-fullscreen.png");
  // Outside the card the showcase shows through a backdrop of 80 % black, UI included.
  for (Vec2 p : {Vec2{20, 20}, Vec2{20, HEIGHT - 20.0f}, Vec2{WIDTH - 20.0f, HEIGHT / 2.0f}}) {
    Rgb before = At(plain, p), after = At(img, p);
    EXPECT_NEAR(after.r, before.r * 0.2, 3);
    EXPECT_NEAR(after.g, before.g * 0.2, 3);
    EXPECT_NEAR(after.b, before.b * 0.2, 3);
  }
  // The line of words stays on the card: nothing white beside it.
  const AdRect& card = layout.card;
  for (float x : {card.center.x - card.size.x / 2 - 4, card.center.x + card.size.x / 2 + 4})
    for (float y = layout.line.center.y - 10; y <= layout.line.center.y + 10; y += 2) {
      Rgb p = At(img, {x, y});
      EXPECT_FALSE(p.r > 200 && p.g > 200 && p.b > 200) << "words past the card at " << x << ", " << y;
    }
  // The close button: light, beside its dark X, and sitting on the card, not past its corner.
  const AdRect& close = layout.closeButton;
  ExpectNear(At(img, close.center + Vec2{close.size.x * 0.35f, 0}), {235, 235, 242}, 8, "close button");
  Vec2 aboveButton{close.center.x, layout.card.center.y + layout.card.size.y / 2 - 6};
  ExpectNear(At(img, aboveButton), {33, 38, 77}, 6, "card behind the close button");
}

TEST_F(AdScreenshots, VideoCountsDownWithTheBarFillingFromTheLeft) {
  RewardBasedVideoAd& video = ads.RewardedVideo();
  video.LoadAd({}, "house/video");
  tw.Step();
  video.Show();
  while (video.SecondsLeft() > 3.0f || !video.Started()) tw.Step();
  const DrawList& list = tw.World().GetSystem<RenderSystem>()->BuildDrawList();
  EXPECT_TRUE(HasText(list, "Reward in 3 s"));
  RgbaImage img = Draw("ad-video.png");
  float done = 1 - video.SecondsLeft() / video.Countdown();  // just over 0.4
  AdRect bar = layout.progress;
  float left = bar.center.x - bar.size.x / 2;
  ExpectNear(At(img, {left + bar.size.x * (done - 0.1f), bar.center.y}), {255, 204, 51}, 6, "watched part");
  ExpectNear(At(img, {left + bar.size.x * (done + 0.1f), bar.center.y}), {64, 71, 115}, 6, "part to come");
}

}  // namespace
