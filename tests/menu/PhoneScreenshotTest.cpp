// The menu on a phone held upright and sideways, drawn by the software backend: the main
// screen, the roster and the panels behind the menu's buttons. With STRIKEBAR_DOCS_DIR set, the
// frames are written there (phone-*.png) for the README.
#include <gtest/gtest.h>

#include <set>

#include "menu/MenuWorld.h"

namespace phone_screenshots {

// Runs the same walk through the menu for an upright and a sideways screen, given as width and
// height. Each screen is opened by a tap, drawn, checked for enough distinct colours to rule out a
// blank frame, and closed again before the next. The taps aim at the widgets' laid-out positions,
// so a button that the layout pushes out of reach fails the test too.
struct PhoneScreenshots : test::MenuWorld, ::testing::WithParamInterface<std::pair<int, int>> {
  static size_t Colours(const platform::RgbaImage& img) {
    std::set<uint32_t> seen;
    for (int y = 0; y < img.height; y += 4)
      for (int x = 0; x < img.width; x += 4) {
        const uint8_t* p = img.At(x, y);
        // Packs red, green and blue into one number, leaving alpha out: 0x12, 0x34, 0x56 becomes
        // 0x123456.
        seen.insert(static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2]);
      }
    return seen.size();
  }
};

TEST_P(PhoneScreenshots, MenuRosterAndPanelsFillTheScreen) {
  auto [w, h] = GetParam();
  std::string shape = std::to_string(w) + "x" + std::to_string(h);
  platform::Prefs::SetInt("Coin", 640);
  // Set before the menu loads, so its first frames are already laid out for this shape.
  tw.Input().SetScreenSize(w, h);
  OpenMenu();
  // Draw also sets the input's screen size, and its defaults are 1280 by 720; leaving out w and h
  // would change the layout for the taps that follow.
  platform::RgbaImage menu = Draw("phone-menu-" + shape + ".png", w, h);
  EXPECT_GT(Colours(menu), 300u) << shape;

  TapOn("Canvas/BtnGroup/RosterButton");
  // Fighter 4 costs 300, so the 640 coins cover it and no alert gets in the way.
  TapOn("Canvas/SelectCharPanel/Card/Grid/Char4");
  EXPECT_GT(Colours(Draw("phone-roster-" + shape + ".png", w, h)), 300u) << shape;
  TapOn("Canvas/SelectCharPanel/CloseButton");

  const struct {
    const char* open;
    const char* panel;
    const char* close;
    const char* file;
  } panels[] = {
      {"Canvas/BtnGroup/DailyButton", "Canvas/DailyRewardPanel", "Canvas/DailyRewardPanel/CloseButton", "daily"},
      {"Canvas/BtnGroup/FreeCoinsButton", "Canvas/FreeCoinPanel", "Canvas/FreeCoinPanel/Card/CloseButton", "free-coins"},
      {"Canvas/BtnGroup/ShopButton", "Canvas/CoinShopPanel", "Canvas/CoinShopPanel/Card/CloseButton", "coin-shop"},
      {"Canvas/BtnGroup/SettingsButton", "Canvas/SettingPanel", "Canvas/SettingPanel/Card/DoneButton", "settings"},
  };
  for (const auto& p : panels) {
    TapOn(p.open);
    ASSERT_TRUE(Shown(p.panel)) << shape << " " << p.panel;
    EXPECT_GT(Colours(Draw(std::string("phone-") + p.file + "-" + shape + ".png", w, h)), 100u) << shape;
    TapOn(p.close);
    EXPECT_FALSE(Shown(p.panel)) << shape << " " << p.close;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PhoneScreenshots, testing::Values(std::make_pair(390, 844), std::make_pair(844, 390)),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, hence a
                           // plain "390x844".
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace phone_screenshots
