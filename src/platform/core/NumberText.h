// A number as messages show it: the shortest plain form ("%g"), so 0.5 reads "0.5", not "0.500000".
#pragma once

#include <string>

namespace platform {

std::string NumberText(double value);

}  // namespace platform
