// Sprite and sorting-layer names are looked up once per change, not per frame; the remembered
// index must follow every way the name can change (a field written directly included).
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/render/SpriteCatalogue.h"

using namespace platform;

namespace {

struct ResolvedNames : ::testing::Test, test::RenderFixture {
  const DrawCommand& OnlyCommand() { return Render().BuildDrawList().commands.at(0); }
};

TEST_F(ResolvedNames, FollowTheNameHoweverItChanges) {
  const SpriteCatalogue& cat = SpriteCatalogue::Global();
  SpriteRenderer* r = Sprite("s");
  r->sprite = "box";
  EXPECT_EQ(OnlyCommand().sprite, "box");
  EXPECT_EQ(OnlyCommand().spriteIndex, cat.IndexOf("box"));
  r->sprite.name = "circle";  // written straight into the field
  EXPECT_EQ(r->Desc()->name, "circle");
  EXPECT_EQ(OnlyCommand().spriteIndex, cat.IndexOf("circle"));
  r->sprite.name = "noSuchSprite";
  EXPECT_EQ(r->Desc(), nullptr);
  EXPECT_TRUE(Render().BuildDrawList().commands.empty());
  r->sprite = "ring";
  EXPECT_EQ(OnlyCommand().spriteIndex, cat.IndexOf("ring"));

  r->sortingLayer = "Foreground";
  EXPECT_EQ(r->sortingLayer.Index(), cat.SortingLayerIndex("Foreground"));
  r->sortingLayer.name = "Background";
  EXPECT_EQ(r->sortingLayer.Index(), cat.SortingLayerIndex("Background"));
  r->sortingLayer.name = "NoSuchLayer";
  EXPECT_EQ(r->sortingLayer.Index(), -1);
}

}  // namespace
