// The menu as a player sees it, drawn by the software backend: the main screen, the roster with
// its portraits, names, locks and prices, the daily reward calendar, the records board and the
// not-enough-coins alert. With STRIKEBAR_DOCS_DIR set,
// the frames are written there for the README.
#include <gtest/gtest.h>

#include <set>

#include "data/RecordBoard.h"
#include "fighters/PlayerControler.h"
#include "menu/MenuWorld.h"
#include "platform/render/PuppetPictures.h"

namespace {

struct MenuScreenshots : test::MenuWorld {
  // Distinct colours on a coarse grid: a blank or flat frame has a handful.
  static size_t Colours(const platform::RgbaImage& img) {
    std::set<uint32_t> seen;
    for (int y = 0; y < img.height; y += 8)
      for (int x = 0; x < img.width; x += 8) {
        const uint8_t* p = img.At(x, y);
        seen.insert(static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2]);
      }
    return seen.size();
  }
};

TEST_F(MenuScreenshots, MainScreenRosterAndCalendar) {
  platform::Prefs::SetInt("Coin", 640);
  OpenMenu();
  EXPECT_GT(Colours(Draw("menu.png")), 300u);

  TapOn("Canvas/BtnGroup/RosterButton");
  TapOn("Canvas/SelectCharPanel/Card/Grid/Char4");  // bought, selected and highlighted
  EXPECT_GT(Colours(Draw("menu-roster.png")), 300u);
  TapOn("Canvas/SelectCharPanel/CloseButton");

  // Three days claimed, the fourth due today.
  for (int day = 0; day < 3; ++day) {
    TapOn("Canvas/BtnGroup/DailyButton");
    TapOn("Canvas/DailyRewardPanel/Card/Days/Day" + std::to_string(day + 1));
    TapOn("Canvas/ReceivePanel/Card/OkButton");
    tw.SetClock(1767225600 + 86400 * (day + 1));
    OpenMenu();
  }
  TapOn("Canvas/BtnGroup/DailyButton");
  ASSERT_TRUE(Shown("Canvas/DailyRewardPanel"));
  EXPECT_GT(Colours(Draw("menu-daily.png")), 200u);
}

TEST_F(MenuScreenshots, RecordsBoardAndTheNotEnoughCoinsAlert) {
  game::RecordBoard::Add({31, 20261230, 3, 11});
  game::RecordBoard::Add({18, 20261229, 0, 6});
  game::RecordBoard::Add({9, 20261228, 1, 3});
  OpenMenu();
  TapOn("Canvas/BtnGroup/LeaderboardButton");
  EXPECT_GT(Colours(Draw("menu-ranking.png")), 200u);
  TapOn("Canvas/RankingPanel/Card/CloseButton");
  platform::Prefs::SetInt("Coin", 120);
  TapOn("Canvas/BtnGroup/RosterButton");
  TapOn("Canvas/SelectCharPanel/Card/Grid/Char3");
  ASSERT_TRUE(Shown("Canvas/AlertPanel"));
  EXPECT_GT(Colours(Draw("menu-alert.png")), 200u);
}

TEST_F(MenuScreenshots, EveryFighterHasAPortraitPosedFromItsPuppet) {
  OpenMenu();
  // The puppets were built out of sight: none of their scripts ran, nothing of them is left.
  EXPECT_FALSE(game::PlayerControler::instance);
  EXPECT_EQ(tw.World().Find("PuppetStudio"), nullptr);
  for (platform::SceneObject* root : tw.World().Roots()) EXPECT_NE(root->name, "PuppetStudio");
  for (const char* name : {"Kai", "Ryn", "Bolt", "Zane", "Mei", "Tetsu", "Hiro", "Luna", "Rex", "Vega", "Kira",
                           "Gale", "Sora", "Nyx", "Drake", "Rook", "Aria", "Oni", "Tempest", "Suki", "Titan"}) {
    const platform::PuppetPicture* p = platform::PuppetPictures::Find(std::string("portrait") + name);
    ASSERT_NE(p, nullptr) << name;
    // A head, a torso, arms and legs at least, taller than wide like a standing fighter.
    EXPECT_GT(p->parts.size(), 8u) << name;
    EXPECT_GT(p->bounds.Size().y, p->bounds.Size().x) << name;
  }
  // Each portrait is its own fighter's: no two draw the same parts in the same colours.
  std::set<std::string> looks;
  for (const auto& sprite : platform::SpriteCatalogue::Global().Sprites()) {
    if (sprite.shape != platform::SpriteShape::Puppet) continue;
    std::string look;
    for (const auto& part : platform::PuppetPictures::Find(sprite.name)->parts)
      look += part.sprite + std::to_string(part.tint.r) + std::to_string(part.tint.g) + std::to_string(part.tint.b);
    looks.insert(look);
  }
  EXPECT_EQ(looks.size(), 21u);
}

}  // namespace
