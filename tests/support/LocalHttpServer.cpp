// Loopback HTTP server for tests: one connection at a time, every wait bounded by a short poll so
// that the destructor can always stop the thread.
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace test {
namespace {

// Longest single wait in milliseconds. The accept, read and send loops recheck stop_ between
// waits, so a small value keeps the destructor's join short.
constexpr int POLL_MS = 20;
constexpr int READ_POLLS = 250;  // a client has about 5 s to send its request
constexpr size_t MAX_REQUEST_BYTES = 16 * 1024;
constexpr size_t STREAM_CHUNK = 64 * 1024;

// Port 0 lets the kernel pick a free port, which PortOf then reads back. The socket is bound but
// not yet listening, and the caller must close it.
int BindLoopback() {
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error("LocalHttpServer: socket() failed");
  int yes = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    close(fd);
    throw std::runtime_error("LocalHttpServer: bind() failed");
  }
  return fd;
}

int PortOf(int fd) {
  sockaddr_in addr{};
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  return ntohs(addr.sin_port);
}

void SetNonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

// True also when poll reports an error or hang-up, which the recv or send that follows then turns
// up. A timeout and an interrupted poll both give false, so callers simply loop.
bool WaitFor(int fd, short events) {
  pollfd p{fd, events, 0};
  return poll(&p, 1, POLL_MS) > 0;
}

const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

std::string Head(int status, size_t contentLength, const LocalHttpServer::Headers& headers) {
  std::string head = "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) + "\r\n";
  head += "Content-Length: " + std::to_string(contentLength) + "\r\nConnection: close\r\n";
  for (const auto& [name, value] : headers) head += name + ": " + value + "\r\n";
  return head + "\r\n";
}

}  // namespace

// port_ is read from the bound socket, so listenFd_ has to be initialised first. If listen fails,
// the socket is closed by hand because the destructor does not run for a constructor that throws.
LocalHttpServer::LocalHttpServer() : listenFd_(BindLoopback()), port_(PortOf(listenFd_)) {
  if (listen(listenFd_, 16) != 0) {
    close(listenFd_);
    throw std::runtime_error("LocalHttpServer: listen() failed");
  }
  // A client can vanish between poll and accept4; a blocking accept would then hold the thread
  // where it cannot see stop_.
  SetNonBlocking(listenFd_);
  thread_ = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
  stop_ = true;
  // Join before closing, since Serve uses listenFd_ until it returns.
  thread_.join();
  close(listenFd_);
}

void LocalHttpServer::Route(const std::string& path, int status, std::string body,
                            Headers headers) {
  // The server thread reads routes_ in Lookup while the test changes it, so both sides lock.
  std::lock_guard lock(mutex_);
  routes_[path] = Answer{Answer::Kind::Fixed, status, std::move(body), std::move(headers), 0};
}

void LocalHttpServer::Redirect(const std::string& path, const std::string& location, int status) {
  Route(path, status, "moved", {{"Location", location}});
}

void LocalHttpServer::Hang(const std::string& path) {
  std::lock_guard lock(mutex_);
  routes_[path] = Answer{Answer::Kind::Hang, 0, "", {}, 0};
}

void LocalHttpServer::Stream(const std::string& path, size_t bytes) {
  std::lock_guard lock(mutex_);
  routes_[path] = Answer{Answer::Kind::Stream, 200, "", {}, bytes};
}

std::string LocalHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int LocalHttpServer::Hits(const std::string& path) const {
  std::lock_guard lock(mutex_);
  auto it = hits_.find(path);
  return it == hits_.end() ? 0 : it->second;
}

// A period of 89 (prime) so that a repeated or skipped chunk shows up as wrong bytes.
std::string LocalHttpServer::Pattern(size_t offset, size_t length) {
  std::string text(length, ' ');
  // Offset 88 gives 'y' and offset 89 wraps to '!'. A second 65536-byte chunk starts at remainder
  // 32, which is 'A', so a repeated first chunk would show at once.
  for (size_t i = 0; i < length; ++i) text[i] = static_cast<char>('!' + (offset + i) % 89);
  return text;
}

int LocalHttpServer::RefusedPort() {
  int fd = BindLoopback();
  int port = PortOf(fd);
  close(fd);
  return port;
}

void LocalHttpServer::Serve() {
  while (!stop_) {
    if (!WaitFor(listenFd_, POLLIN)) continue;
    int fd = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd >= 0) Handle(fd);
  }
  for (int fd : held_) close(fd);
  held_.clear();
}

// Owns fd and closes it on every path but Hang, where it passes to held_ and stays open,
// unanswered, until Serve ends.
void LocalHttpServer::Handle(int fd) {
  std::string path;
  if (!ReadRequest(fd, path)) {
    close(fd);
    return;
  }
  // A copy, so no lock is held during a slow send and the test can change the route meanwhile.
  Answer answer = Lookup(path);
  if (answer.kind == Answer::Kind::Hang) {
    held_.push_back(fd);
    return;
  }
  if (answer.kind == Answer::Kind::Stream) {
    std::string head = Head(200, answer.streamBytes, {});
    if (SendAll(fd, head.data(), head.size())) SendStream(fd, answer.streamBytes);
  } else {
    std::string reply = Head(answer.status, answer.body.size(), answer.headers) + answer.body;
    SendAll(fd, reply.data(), reply.size());
  }
  close(fd);
}

LocalHttpServer::Answer LocalHttpServer::Lookup(const std::string& path) {
  std::lock_guard lock(mutex_);
  // Counted before the reply goes out and for unknown paths too, so a client that has its answer
  // already finds the hit recorded.
  ++hits_[path];
  auto it = routes_.find(path);
  if (it != routes_.end()) return it->second;
  return Answer{Answer::Kind::Fixed, 404, "not found", {}, 0};
}

// Reads up to the blank line that ends the head and takes the path from "GET /path HTTP/1.1".
bool LocalHttpServer::ReadRequest(int fd, std::string& path) const {
  std::string request;
  char buffer[4096];
  for (int polls = 0; !stop_ && polls < READ_POLLS; ++polls) {
    if (!WaitFor(fd, POLLIN)) continue;
    ssize_t n = recv(fd, buffer, sizeof buffer, 0);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
    if (n <= 0 || request.size() + n > MAX_REQUEST_BYTES) return false;
    request.append(buffer, static_cast<size_t>(n));
    // The head may arrive in pieces, even split inside the blank line, so the whole text so far is
    // searched.
    if (request.find("\r\n\r\n") == std::string::npos) continue;
    size_t start = request.find(' ');
    size_t end = start == std::string::npos ? start : request.find(' ', start + 1);
    if (end == std::string::npos) return false;
    // For "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, giving "/a?x=1"; dropping the query
    // leaves "/a", the key for routes and hits.
    path = request.substr(start + 1, end - start - 1);
    path = path.substr(0, path.find('?'));
    return true;
  }
  return false;
}

bool LocalHttpServer::SendAll(int fd, const char* data, size_t size) const {
  size_t sent = 0;
  while (sent < size && !stop_) {
    if (!WaitFor(fd, POLLOUT)) continue;
    // MSG_NOSIGNAL makes a closed connection an error return; otherwise SIGPIPE would by default
    // end the test process. A send may take only part of the data, hence the running count.
    ssize_t n = send(fd, data + sent, size - sent, MSG_NOSIGNAL);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
    if (n <= 0) return false;  // the client went away, e.g. after reading all it wanted
    sent += static_cast<size_t>(n);
  }
  return sent == size;
}

bool LocalHttpServer::SendStream(int fd, size_t bytes) const {
  for (size_t offset = 0; offset < bytes; offset += STREAM_CHUNK) {
    // Passing the offset carries the pattern on across chunks. For 100000 bytes the chunks are
    // 65536 and 34464.
    std::string chunk = Pattern(offset, std::min(STREAM_CHUNK, bytes - offset));
    if (!SendAll(fd, chunk.data(), chunk.size())) return false;
  }
  return true;
}

}  // namespace test
