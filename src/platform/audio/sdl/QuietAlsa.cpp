// ALSA's error callback, pointed at the debug log. SDL opens libasound itself; the handler is
// the library's global one, so SDL's copy of the library reports through it too.
#include "platform/audio/sdl/QuietAlsa.h"

#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/core/Log.h"

namespace platform {
namespace {

void ToLog(const char* file, int line, const char* function, int err, const char* fmt, ...) {
  char text[512];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(text, sizeof text, fmt, args);
  va_end(args);
  std::string where = std::string(file ? file : "?") + ":" + std::to_string(line) + " " + (function ? function : "");
  Log::Info("ALSA: " + where + ": " + text + (err ? std::string(": ") + snd_strerror(err) : std::string()));
}

}  // namespace

void RouteAlsaMessagesToLog() { snd_lib_error_set_handler(&ToLog); }

}  // namespace platform
