// Where the sprite atlas is kept between runs; empty where files do not outlast the run (the
// browser's live in memory), so nothing is written for nobody.
#pragma once

#include <string>

namespace platform {

std::string AtlasCacheFile();

}  // namespace platform
