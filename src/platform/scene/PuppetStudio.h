// Makes the catalogue's puppet sprites: each names an object template and a clip state; the
// template is built out of sight, never created or enabled (no script of it runs), posed at the
// state's first moment, and its visible sprites are kept as one picture (PuppetPictures).
// Pictures are made once per process, at the first frame of the first world that runs.
#pragma once

#include "platform/core/System.h"
#include "platform/render/PuppetPictures.h"

namespace platform {

struct SpriteDesc;

class PuppetStudio : public System {
 public:
  void BeginFrame(World& world) override;
  // Every puppet sprite of the global catalogue that has no picture yet.
  static void MakeMissing(World& world);
  // One picture; a template that cannot be read gives an empty picture and a warning.
  static PuppetPicture Make(World& world, const SpriteDesc& desc);

 private:
  bool done_ = false;
};

}  // namespace platform
