// A small notice in the bottom-right corner (above a bottom banner it would meet), over the game
// and under any full-screen ad, shown while the progress could not be written to disk; it goes
// away after a save that succeeds.
#pragma once

#include "platform/core/System.h"
#include "platform/render/DrawListProducer.h"

namespace platform {

class SaveNotice : public System, public DrawListProducer {
 public:
  static constexpr const char* TEXT = "Progress could not be saved";

  // Reads the current preference store each frame, so it follows whichever store is in use.
  void AppendDrawCommands(DrawList& list) override;
};

}  // namespace platform
