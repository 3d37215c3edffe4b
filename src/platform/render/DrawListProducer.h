// Something that adds its own layer to the frame's draw list after the world's sprites (the UI,
// overlays). The render system calls producers in the order they were added.
#pragma once

#include "platform/render/DrawList.h"

namespace platform {

class DrawListProducer {
 public:
  virtual ~DrawListProducer() = default;
  virtual void AppendDrawCommands(DrawList& list) = 0;
};

}  // namespace platform
