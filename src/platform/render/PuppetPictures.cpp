// Puppet pictures by name, and fitting them into a rectangle.
#include "platform/render/PuppetPictures.h"

#include <algorithm>
#include <map>

namespace platform {
namespace {
// Keeps the pictures in one process-wide map and copies their parts, scaled and tinted, into a
// draw list. Find returns a pointer into that map: it survives Set calls for other names, but
// Clear leaves it dangling.
std::map<std::string, PuppetPicture>& Store() {
  static std::map<std::string, PuppetPicture> pictures;
  return pictures;
}
}  // namespace

const PuppetPicture* PuppetPictures::Find(const std::string& name) {
  auto it = Store().find(name);
  return it == Store().end() ? nullptr : &it->second;
}

void PuppetPictures::Set(const std::string& name, PuppetPicture picture) { Store()[name] = std::move(picture); }

void PuppetPictures::Clear() { Store().clear(); }

void PuppetPictures::Append(const PuppetPicture& picture, const Rect& rect, Color tint, DrawList& list) {
  Vec2 from = picture.bounds.Size();
  Vec2 to = rect.Size();
  if (from.x <= 0 || from.y <= 0 || to.x <= 0 || to.y <= 0) return;
  float scale = std::min(to.x / from.x, to.y / from.y);
  // Lines up the horizontal centres and the bottom edges. A 2x4 picture in a 100x100 rectangle
  // gets scale min(50, 25) = 25, so it fills the height and spans x 25 to 75.
  Vec2 origin{rect.Center().x - picture.bounds.Center().x * scale, rect.min.y - picture.bounds.min.y * scale};
  for (const DrawCommand& part : picture.parts) {
    DrawCommand cmd = part;
    cmd.center = origin + part.center * scale;
    cmd.size = part.size * scale;
    cmd.tint = {part.tint.r * tint.r, part.tint.g * tint.g, part.tint.b * tint.b, part.tint.a * tint.a};
    list.commands.push_back(std::move(cmd));
  }
}

}  // namespace platform
