// The rising number: follows its world point through the camera, eases up, fades over the second
// half of its life, and removes itself.
#include "fighters/DamageNumber.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenSize.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace game {

void DamageNumber::Describe(platform::ClassInfo<DamageNumber>& c) {
  c.Field("age", &DamageNumber::age);
}

std::string DamageNumber::Format(float damage) {
  return std::to_string(std::max(1L, std::lround(damage)));
}

DamageNumber* DamageNumber::Pop(platform::World& world, platform::Vec3 from, const std::string& text,
                                platform::Color color, float fontSize) {
  // Among the HUD's widgets, so the pause and game-over panels cover it; it shows with the HUD.
  platform::SceneObject* hud = world.Find("Canvas/HUD");
  if (!hud) return nullptr;
  platform::SceneObject* o = world.CreateObject("DamageNumber", hud);
  auto* rect = o->AddComponent<platform::UiRect>();
  rect->anchorMin = rect->anchorMax = {0, 0};
  rect->size = {360, fontSize * 1.4f};
  auto* label = o->AddComponent<platform::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = color;
  label->outlineColor = {0, 0, 0, 1};
  label->outlineWidth = 5;
  auto* number = o->AddComponent<DamageNumber>();
  number->from = from;
  number->color = color;
  number->Place();
  return number;
}

platform::Vec3 DamageNumber::Point() const {
  float t = std::clamp(age / LIFE, 0.0f, 1.0f);
  float eased = 1 - (1 - t) * (1 - t);  // quick at first, settling at the top
  return from + platform::Vec3{0, RISE * eased, 0};
}

void DamageNumber::OnFrame() {
  age += platform::Time::Delta();
  if (age >= LIFE) {
    GetWorld().Destroy(&GetObject());
    return;
  }
  Place();
}

void DamageNumber::Place() {
  platform::Camera* camera = platform::Camera::Main();
  auto* rect = GetComponent<platform::UiRect>();
  auto* label = GetComponent<platform::Text>();
  if (!camera || !rect || !label) return;
  const platform::World& world = GetWorld();
  platform::Vec2 screen = camera->WorldToScreen(Point());
  platform::Vec2 origin = platform::ScreenSize::Of(world).safe.min;
  float scale = platform::UiRect::UiScale(world);
  rect->anchoredPosition = {(screen.x - origin.x) / scale, (screen.y - origin.y) / scale};
  float fade = std::clamp(2 * (1 - age / LIFE), 0.0f, 1.0f);
  label->color = {color.r, color.g, color.b, color.a * fade};
  label->outlineColor = {0, 0, 0, fade};
}

}  // namespace game
