// The one error a data file can cause: names the file, the JSON path and what was expected.
// Loaders throw it internally; the program's top level reports it once and exits with status 2.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

class ContentError : public std::runtime_error {
 public:
  ContentError(std::string file, std::string jsonPath, std::string expected)
      : std::runtime_error(file + ": at " + (jsonPath.empty() ? "/" : jsonPath) + ": " + expected),
        file_(std::move(file)), jsonPath_(jsonPath.empty() ? "/" : std::move(jsonPath)),
        expected_(std::move(expected)) {}
  const std::string& File() const { return file_; }
  const std::string& JsonPath() const { return jsonPath_; }
  const std::string& Expected() const { return expected_; }

 private:
  std::string file_, jsonPath_, expected_;
};

// Exit status for bad content, distinct from crashes and ordinary failures.
constexpr int EXIT_CONTENT_ERROR = 2;

}  // namespace platform
