// The desktop's: in the user's cache folder.
#include "platform/app/AtlasCacheFile.h"

#include "platform/services/Paths.h"

namespace platform {

std::string AtlasCacheFile() { return Paths::CacheDir() + "/sprite-atlas"; }

}  // namespace platform
