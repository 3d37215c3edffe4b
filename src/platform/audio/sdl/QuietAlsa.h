// Keeps the sound library's own messages (ALSA's "Unknown PCM default" on a machine without a
// sound card) off the terminal: they go to the debug log instead, like the game's own lines.
#pragma once

namespace platform {

// Installs the handler once; harmless to call again.
void RouteAlsaMessagesToLog();

}  // namespace platform
