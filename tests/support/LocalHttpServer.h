// A small HTTP/1.1 server on 127.0.0.1 (ephemeral port) serving registered routes from a
// background thread, for tests of the HTTP client.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace test {

class LocalHttpServer {
 public:
  using Headers = std::vector<std::pair<std::string, std::string>>;

  LocalHttpServer();  // binds and starts serving; an unknown path answers 404
  ~LocalHttpServer();  // stops, closes every connection and joins the thread
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  void Route(const std::string& path, int status, std::string body, Headers headers = {});
  void Redirect(const std::string& path, const std::string& location, int status = 302);
  // Accepts and reads the request, then never answers until the server stops.
  void Hang(const std::string& path);
  // A 200 answer of `bytes` bytes of Pattern(), sent in chunks.
  void Stream(const std::string& path, size_t bytes);

  int Port() const { return port_; }
  std::string Url(const std::string& path) const;
  int Hits(const std::string& path) const;  // requests received for path

  static std::string Pattern(size_t offset, size_t length);
  // A loopback port that nobody listens on (bound, read and closed again).
  static int RefusedPort();

 private:
  struct Answer {
    enum class Kind { Fixed, Hang, Stream } kind = Kind::Fixed;
    int status = 200;
    std::string body;
    Headers headers;
    size_t streamBytes = 0;
  };

  void Serve();
  void Handle(int fd);
  Answer Lookup(const std::string& path);
  bool ReadRequest(int fd, std::string& path) const;
  bool SendAll(int fd, const char* data, size_t size) const;
  bool SendStream(int fd, size_t bytes) const;

  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::map<std::string, Answer> routes_;
  std::map<std::string, int> hits_;
  std::vector<int> held_;  // hanging connections, only touched by the server thread
  std::thread thread_;
};

}  // namespace test
