// Where an installed or built game keeps its read-only data, found from the program's own
// location first so that a copy installed under any prefix runs from any folder.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Folders that may hold the game's data, in the order they are tried: <exe>/../assets (a build
// inside the source tree), <exe>/../share/strikebar (an installed prefix), then strikebar/ under
// each absolute entry of $XDG_DATA_DIRS (default /usr/local/share:/usr/share).
std::vector<std::string> DataCandidates(const std::string& executable, const char* xdgDataDirs);
// The first candidate that holds a scenes/ folder, for this process; empty when none does.
std::string FindInstalledData();

}  // namespace platform
