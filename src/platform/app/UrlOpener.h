// Hands an address the game has already checked (http or https only) to the system: the
// desktop's browser through SDL, or a new tab of the page's browser.
#pragma once

#include <string>

namespace platform {

bool OpenUrlOutside(const std::string& url);

}  // namespace platform
