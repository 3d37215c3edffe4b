// The UI's part of the draw list: order of canvases and objects, and what each widget emits.
#include <gtest/gtest.h>

#include "../render/SceneJson.h"
#include "UiFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

using namespace platform;

namespace {

// Builds small widget trees, asks the renderer for its draw list and checks the order and contents
// of the commands. Panel gives a widget a red tint that doubles as its identity, and Reds reads
// those tints back in list order, so an ordering check is one vector comparison. A button's tint,
// a slider's fill and a toggle's mark change in tw.Step(), while Build() reads what is there, so a
// test that writes their fields steps before it expects the new look. Plain Image and Text fields
// show in the next Build() without a step.
struct UiDrawTest : ::testing::Test, test::UiFixture {
  Image* Panel(const std::string& name, SceneObject* parent, float red) {
    UiRect* r = Widget(name, parent, {0, 0}, {100, 100});
    auto* img = r->Object().AddComponent<Image>();
    img->color = {red, 0, 0, 1};
    return img;
  }
  // Rebuilds the list on each call and takes in world sprites as well as widgets, so a command
  // nobody expected breaks the comparison too.
  std::vector<float> Reds() {
    std::vector<float> out;
    for (auto& c : Build().commands) out.push_back(c.tint.r);
    return out;
  }
};

TEST_F(UiDrawTest, CanvasesBySortOrderThenHierarchyAfterTheWorld) {
  // Made before the panels of the default canvas, yet its 0.9 must come last: sort order 5 against
  // 0 decides, not creation order.
  SceneObject* top = Canvas("Top", 5);
  Panel("t", top, 0.9f);
  Image* a = Panel("a", canvas, 0.1f);
  Panel("a1", &a->Object(), 0.2f);
  Panel("a2", &a->Object(), 0.3f);
  Panel("b", canvas, 0.4f);
  Panel("hidden", canvas, 0.5f)->Object().SetActive(false);
  Panel("off", canvas, 0.6f)->SetEnabled(false);
  SceneObject* world = tw.Create("cam");
  world->AddComponent<Camera>();
  auto* sprite = tw.Create("sprite")->AddComponent<SpriteRenderer>();
  sprite->sprite = "circle";
  // The sprite is created last and still has to lead the list, because the world is drawn beneath
  // the canvases.
  sprite->color = {0.05f, 0, 0, 1};
  EXPECT_EQ(Reds(), (std::vector<float>{0.05f, 0.1f, 0.2f, 0.3f, 0.4f, 0.9f}));
}

TEST_F(UiDrawTest, ImageCommandCarriesRectFillAndSprite) {
  Image* img = Panel("dial", canvas, 1);
  img->Object().GetComponent<UiRect>()->size = {120, 80};
  img->sprite = "ring";
  img->fillMethod = FillMethod::Radial360;
  img->SetFillAmount(0.4f);
  img->fillOrigin = 1;
  const DrawCommand& c = Build().commands.at(0);
  EXPECT_EQ(c.kind, DrawCommand::Kind::Sprite);
  EXPECT_EQ(c.sprite, "ring");
  EXPECT_EQ(c.fill, FillMethod::Radial360);
  EXPECT_FLOAT_EQ(c.fillAmount, 0.4f);
  EXPECT_EQ(c.fillOrigin, 1);
  EXPECT_EQ(c.center, Vec2(640, 360));
  EXPECT_EQ(c.size, Vec2(120, 80));
  // The setter clamps the stored field itself, 1.5 to 1; a direct write, as below, leaves the
  // field alone and is clamped in the command.
  img->SetFillAmount(1.5f);
  EXPECT_FLOAT_EQ(img->fillAmount, 1);
  img->fillAmount = -2;  // written directly: still drawn clamped
  EXPECT_FLOAT_EQ(Build().commands.at(0).fillAmount, 0);
}

TEST_F(UiDrawTest, ImageWithoutSpriteIsAPlainRectangle) {
  Panel("panel", canvas, 0.5f);
  const DrawCommand& c = Build().commands.at(0);
  EXPECT_EQ(c.sprite, "");
  EXPECT_EQ(c.fill, FillMethod::None);
}

TEST_F(UiDrawTest, TextScalesWithTheScreen) {
  UiRect* r = Widget("score", canvas, {0, 100}, {400, 60});
  auto* t = r->Object().AddComponent<Text>();
  t->SetText("12");
  t->fontSize = 40;
  t->align = TextAlign::Right;
  t->outlineWidth = 4;
  t->color = {1, 1, 0, 0.5f};
  // Half the 1280x720 reference gives a scale of 0.5: font 40 becomes 20, outline 4 becomes 2, and
  // the centre is (320, 180 + 100 * 0.5) = (320, 230).
  tw.Input().SetScreenSize(640, 360);
  const DrawCommand& c = Build().commands.at(0);
  EXPECT_EQ(c.kind, DrawCommand::Kind::Text);
  EXPECT_EQ(c.text, "12");
  EXPECT_FLOAT_EQ(c.fontSize, 20);
  EXPECT_FLOAT_EQ(c.outlineWidth, 2);
  EXPECT_EQ(c.align, TextAlign::Right);
  EXPECT_EQ(c.center, Vec2(320, 230));
  EXPECT_FLOAT_EQ(c.outlineColor.a, 0.5f) << "the outline fades with the text";
  t->SetText("");
  EXPECT_TRUE(Build().commands.empty());
}

TEST_F(UiDrawTest, SliderShowsItsValueClampedAsTheFill) {
  test::LoadSceneJson(tw.World(), R"({"objects": [{"name": "Hud", "components": [{"type": "UiRect"}, {"type": "Canvas"}],
    "children": [{"name": "Bar", "components": [{"type": "UiRect", "size": [300, 30]},
                   {"type": "Slider", "fill": "Hud/Bar/Fill", "value": 1}],
                  "children": [{"name": "Fill", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                                 {"type": "Image", "sprite": "capsule"}]}]}]}]})");
  Slider* s = tw.World().Find("Hud/Bar")->GetComponent<Slider>();
  const struct {
    float value, min, max, shown;
  } cases[] = {{-0.5f, 0, 1, 0}, {1.7f, 0, 1, 1}, {0.25f, 0, 1, 0.25f}, {50, 0, 200, 0.25f}, {3, 3, 3, 0}};
  for (auto& c : cases) {
    // Set while the previous row's range still stands, such as 50 against 0..1; this works because
    // SetValue stores the number unclamped.
    s->SetValue(c.value);
    s->minValue = c.min;
    s->maxValue = c.max;
    tw.Step();  // looks follow the fields in the frame's update, not while drawing
    // Found by sprite name, so the test does not depend on the command's place in the list; the
    // assert below stops before a null is read.
    const DrawCommand* fill = nullptr;
    for (auto& cmd : Build().commands)
      if (cmd.sprite == "capsule") fill = &cmd;
    ASSERT_NE(fill, nullptr);
    EXPECT_FLOAT_EQ(fill->fillAmount, c.shown) << c.value;
    EXPECT_EQ(fill->fill, FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(s->value, c.value) << "the value itself is kept";
  }
}

TEST_F(UiDrawTest, ButtonTintsItsImageWhenPressedOrDisabled) {
  Image* img = Panel("btn", canvas, 1);
  img->color = {1, 1, 1, 1};
  auto* b = img->Object().AddComponent<Button>();
  tw.Step();
  EXPECT_EQ(Build().commands.at(0).tint, b->normalColor);
  // The centre of the 100 x 100 panel. Press and release go in separate frames so that the held
  // look can be seen between them.
  tw.Input().PointerPressed({640, 360});
  tw.Step();
  EXPECT_EQ(Build().commands.at(0).tint, b->pressedColor);
  tw.Input().PointerReleased({640, 360});
  tw.Step();
  EXPECT_EQ(Build().commands.at(0).tint, b->normalColor);
  b->interactable = false;
  tw.Step();
  EXPECT_EQ(Build().commands.at(0).tint, b->disabledColor);
}

TEST_F(UiDrawTest, ToggleGraphicShowsOnlyWhileOn) {
  Image* back = Panel("switch", canvas, 0.1f);
  auto* toggle = back->Object().AddComponent<Toggle>();
  Image* mark = Panel("mark", &back->Object(), 0.2f);
  toggle->graphic = mark;
  toggle->isOn = true;
  tw.Step();
  EXPECT_EQ(Reds(), (std::vector<float>{0.1f, 0.2f}));
  toggle->isOn = false;  // written directly: the look follows in the next frame's update
  EXPECT_EQ(Reds(), (std::vector<float>{0.1f, 0.2f})) << "drawing only reads";
  tw.Step();  // headless: nothing is drawn, the look still follows
  EXPECT_FALSE(mark->Enabled());
  EXPECT_EQ(Reds(), (std::vector<float>{0.1f}));
}

}  // namespace
