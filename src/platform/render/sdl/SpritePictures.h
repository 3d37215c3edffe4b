// The catalogue's sprites as named pictures, ready to be packed into an atlas.
#pragma once

#include <vector>

#include "platform/render/SpriteDesc.h"
#include "platform/render/sdl/RgbaImage.h"
#include "platform/render/sdl/TextRenderer.h"

namespace platform {

std::vector<NamedImage> MakeSpritePictures(const std::vector<SpriteDesc>& sprites, TextRenderer& text);

}  // namespace platform
