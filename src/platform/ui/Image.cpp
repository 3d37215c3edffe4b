// Image widgets as sprite commands.
#include "platform/ui/Image.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/PuppetPictures.h"
#include "platform/render/SpriteCatalogue.h"

namespace platform {

void Image::Describe(ClassInfo<Image>& c) {
  c.Base<UiGraphic>();
  c.Field("sprite", &Image::sprite);
  c.Field("fillMethod", &Image::fillMethod);
  c.Field("fillAmount", &Image::fillAmount);
  c.Field("fillOrigin", &Image::fillOrigin);
  c.Operation("SetFillAmount", &Image::SetFillAmount);
  c.Operation("SetSprite", &Image::SetSprite);
}

// Stores the clamped value, so 1.3 is kept as 1 and -0.2 as 0.
void Image::SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

void Image::SetSprite(const std::string& name) {
  const SpriteCatalogue& cat = SpriteCatalogue::Global();
  // Only warns: an unknown name is still stored below. Skipping an unchanged name keeps a caller
  // that sets the same bad name every frame from logging each time, and before the catalogue is
  // loaded there is nothing to check against.
  if (!name.empty() && name != sprite.name && cat.Loaded() && !cat.Contains(name))
    Log::Warning("image of " + Object().Path() + ": no sprite \"" + name + "\" in " + cat.File());
  sprite = name;
}

void Image::AppendCommand(const Rect& rect, float rotation, Units, DrawList& list) const {
  // A name found among the puppet pictures takes precedence over the sprite path. Only the
  // rectangle and the tint are passed on, so rotation and the fill fields do not affect it.
  if (const PuppetPicture* puppet = PuppetPictures::Find(sprite.name)) {
    PuppetPictures::Append(*puppet, rect, ShownColor(), list);
    return;
  }
  DrawCommand cmd;
  cmd.kind = DrawCommand::Kind::Sprite;
  cmd.center = rect.Center();
  cmd.size = rect.Size();
  cmd.rotation = rotation;
  cmd.tint = ShownColor();
  cmd.sprite = sprite.name;
  cmd.spriteIndex = sprite.Index();
  cmd.fill = fillMethod;
  cmd.fillAmount = Clamp01(fillAmount);  // the field may be written directly
  cmd.fillOrigin = fillOrigin;
  list.commands.push_back(std::move(cmd));
}

}  // namespace platform
