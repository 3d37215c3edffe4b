// Input repeated in a message, in quotes and cut short: a key name of a hundred megabytes must
// not become a log line of a hundred megabytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

constexpr size_t MAX_QUOTED_CHARS = 80;

// "text", or its first MAX_QUOTED_CHARS characters and "…" inside the quotes; never splits a
// UTF-8 character.
std::string Quoted(std::string_view text);

}  // namespace platform
