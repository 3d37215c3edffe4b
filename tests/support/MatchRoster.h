// Places in the match scene's roster and enemy pool by template name, read from the scene file, so
// a test names the fighter or enemy it means and stays right when the lists grow or reorder.
#pragma once

#include <cstdint>
#include <string>

namespace test {

// "fighters/Ryn" in the player spawner's list, "enemies/Ashmaw" in the enemy spawner's; a failure
// of the calling test and -1 when the name is not there.
int32_t RosterPlace(const std::string& fighter);
int32_t PoolPlace(const std::string& enemy);

}  // namespace test
