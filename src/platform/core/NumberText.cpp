/*
 * Formats a double to six significant digits: 1234567 becomes "1.23457e+06".
 */
#include "platform/core/NumberText.h"

#include <cstdio>

namespace platform {

std::string NumberText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

}  // namespace platform
