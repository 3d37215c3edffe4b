// Pictures made of other sprites: a puppet's parts captured in one pose, kept by sprite name for
// the whole process and drawn by widgets part by part, fitted into their rectangle.
#pragma once

#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Rect.h"

namespace platform {

struct PuppetPicture {
  std::vector<DrawCommand> parts;  // back to front, in the puppet's own units (y up)
  Rect bounds;                     // of every part, in the same units
};

class PuppetPictures {
 public:
  static const PuppetPicture* Find(const std::string& name);
  static void Set(const std::string& name, PuppetPicture picture);
  static void Clear();
  // Adds the picture's parts to the list, scaled to fit inside `rect` (aspect kept, centred
  // horizontally, standing on the rectangle's bottom), each tinted by `tint`.
  static void Append(const PuppetPicture& picture, const Rect& rect, Color tint, DrawList& list);
};

}  // namespace platform
