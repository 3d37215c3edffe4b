// The desktop keeps the data folder on disk: nothing to read in or copy back.
#include "platform/prefs/KeptData.h"

namespace platform {

void LoadKeptData(const std::string&, std::function<void()> ready) { ready(); }

void KeepData(std::function<void(const std::string&)>) {}

}  // namespace platform
