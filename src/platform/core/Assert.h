// Programmer mistakes at the runtime's entry points (an empty handle dereferenced, no current
// world, classes registered out of order) stop the program at once with file, line and message,
// instead of turning into a crash somewhere later. Bad content and bad input never come here:
// they log and fall back. Checks are on in every build but Release (Debug, the sanitizer build,
// the tests' RelWithDebInfo); STRIKEBAR_NO_CHECKS turns them off.
#pragma once

#include <string>

namespace platform {
[[noreturn]] void AssertFailed(const char* file, int line, const char* condition, const std::string& message);
}

#ifdef STRIKEBAR_NO_CHECKS
#define STRIKEBAR_ASSERT(condition, message) ((void)0)
#else
#define STRIKEBAR_ASSERT(condition, message) \
  ((condition) ? (void)0 : ::platform::AssertFailed(__FILE__, __LINE__, #condition, (message)))
#endif
