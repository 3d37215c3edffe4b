// Things that can sit where the game expects a small regular file: a FIFO, a link to a device,
// a folder, a file past a size limit. Each Make returns false when the system refuses it.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace testsupport {

struct OddFile {
  const char* name;
  const char* named;  // how a refusal names it
  bool (*make)(const std::string& path, size_t limit);
};

inline const std::vector<OddFile>& OddFiles() {
  static const std::vector<OddFile> kinds = {
      {"FIFO", "a FIFO", [](const std::string& p, size_t) { return ::mkfifo(p.c_str(), 0600) == 0; }},
      {"link to /dev/zero", "a device", [](const std::string& p, size_t) { return ::symlink("/dev/zero", p.c_str()) == 0; }},
      {"link to a FIFO", "a FIFO", [](const std::string& p, size_t) {
         std::string fifo = p + "-fifo";
         return ::mkfifo(fifo.c_str(), 0600) == 0 && ::symlink(fifo.c_str(), p.c_str()) == 0;
       }},
      {"folder", "a folder", [](const std::string& p, size_t) {
         std::error_code ec;
         return std::filesystem::create_directory(p, ec);
       }},
      {"one byte past the limit", "larger than the limit", [](const std::string& p, size_t limit) {
         std::ofstream(p, std::ios::binary) << std::string(limit + 1, ' ');
         return std::filesystem::file_size(p) == limit + 1;
       }},
  };
  return kinds;
}

}  // namespace testsupport
