// Where the data folder is kept between runs. On the desktop it is the disk itself, so both
// calls are immediate. In the browser the folder lives in the page's memory and is kept in the
// browser's database: read in once before the game starts, copied back after each save.
#pragma once

#include <functional>
#include <string>

namespace platform {

// Calls `ready` once `dir` holds what was kept (before returning on the desktop; from the
// browser's callback, after the page has returned to it, in the browser). A folder that cannot
// be read in leaves `dir` empty and is logged: the game starts without its progress.
void LoadKeptData(const std::string& dir, std::function<void()> ready);

// After a file in the data folder is written: keep it. `failed(problem)` is called, later,
// when keeping it did not work; the desktop's written file is already kept.
void KeepData(std::function<void(const std::string& problem)> failed);

}  // namespace platform
