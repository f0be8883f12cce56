// A web server on the loopback interface that answers as badly as a server
// can while staying within the protocol: it trickles its headers or its body
// one byte at a time, floods endless headers, or accepts and never answers.
// Raw sockets, since a well-behaved server library cannot misbehave this way.
#pragma once

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace strikeline::test {

class SlowHttpServer {
 public:
  enum class Answer {
    TrickleHeaders,  // a header byte every `pause`, never ending
    TrickleBody,     // the headers at once, then a body byte every `pause`
    FloodHeaders,    // header lines as fast as the socket takes them, never ending
    Silent,          // accepts, reads, never writes
  };

  explicit SlowHttpServer(Answer answer, std::chrono::milliseconds pause = std::chrono::milliseconds(200))
      : answer_(answer), pause_(pause) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 16) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      throw std::runtime_error("cannot listen on the loopback interface");
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { Accept(); });
  }
  ~SlowHttpServer() {
    stopping_ = true;
    acceptor_.join();
    for (std::thread& t : connections_) t.join();
    ::close(listener_);
  }
  SlowHttpServer(const SlowHttpServer&) = delete;
  SlowHttpServer& operator=(const SlowHttpServer&) = delete;

  std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int Connections() const { return accepted_; }

 private:
  void Accept() {
    while (!stopping_) {
      pollfd p{listener_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      const int connection = ::accept(listener_, nullptr, nullptr);
      if (connection < 0) continue;
      ++accepted_;
      connections_.emplace_back([this, connection] { Serve(connection); });
    }
  }

  // Writes `text` whole, false once the client has gone or the server stops.
  bool Write(int connection, const std::string& text) {
    for (size_t sent = 0; sent < text.size();) {
      if (stopping_) return false;
      pollfd p{connection, POLLOUT, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      const ssize_t n = ::send(connection, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return false;
      sent += static_cast<size_t>(n);
    }
    return true;
  }

  bool Pause() {
    for (auto until = std::chrono::steady_clock::now() + pause_; std::chrono::steady_clock::now() < until;) {
      if (stopping_) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return !stopping_;
  }

  void Serve(int connection) {
    char request[4096];
    (void)::recv(connection, request, sizeof request, 0);
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 1000000\r\n\r\n";
    switch (answer_) {
      case Answer::TrickleHeaders: {
        const std::string status = "HTTP/1.1 200 OK\r\n", line = "X-Slow: " + std::string(40, 'a') + "\r\n";
        for (size_t i = 0; Pause(); ++i) {
          const char next = i < status.size() ? status[i] : line[(i - status.size()) % line.size()];
          if (!Write(connection, std::string(1, next))) break;
        }
        break;
      }
      case Answer::TrickleBody:
        if (Write(connection, head))
          while (Pause() && Write(connection, " ")) {
          }
        break;
      case Answer::FloodHeaders:
        if (Write(connection, "HTTP/1.1 200 OK\r\n"))
          while (Write(connection, "X-Filler: " + std::string(100, 'x') + "\r\n")) {
          }
        break;
      case Answer::Silent:
        while (Pause()) {
        }
        break;
    }
    ::close(connection);
  }

  const Answer answer_;
  const std::chrono::milliseconds pause_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> accepted_{0};
  std::vector<std::thread> connections_;  // touched by the acceptor only, until it is joined
  std::thread acceptor_;
};

}  // namespace strikeline::test
