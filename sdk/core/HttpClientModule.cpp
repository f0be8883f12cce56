// Built alone as libstrikeline_http.so (see HttpClientModule.h): the requests
// themselves, on cpp-httplib, each under a watch that cuts its connection at
// the request's deadline, past its size or when requests are stopped; the
// library's own timeouts only bound each wait for a byte.
#include "sdk/core/HttpClientModule.h"

#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>

#include "sdk/core/HttpReceivedBytes.h"

namespace strikeline::sdk {
namespace {

using SteadyClock = std::chrono::steady_clock;

// TLS's handshake and records around the headers and body (certificates, bytes).
constexpr long long kTransportSlackBytes = 64 * 1024;
constexpr auto kWatchPeriod = std::chrono::milliseconds(20);

std::chrono::microseconds Micros(double seconds) {
  return std::chrono::microseconds(static_cast<long long>(seconds * 1e6));
}

// Watches one request from a thread of its own. It keeps a duplicate of the
// request's socket, so that shutting it down reaches the connection however
// far the request has got (connecting, the TLS handshake, the headers, the
// body) and never a descriptor number the library has closed and the process
// reused.
class RequestWatch {
 public:
  RequestWatch(const HttpLimits& limits, const std::atomic<int>& stops)
      : stops_(stops),
        deadline_(SteadyClock::now() + Micros(limits.totalSeconds)),
        totalSeconds_(limits.totalSeconds),
        mostBytes_(static_cast<long long>(limits.maxHeaderBytes + limits.maxBodyBytes) + kTransportSlackBytes),
        maxBodyBytes_(limits.maxBodyBytes),
        thread_([this] { Watch(); }) {}

  ~RequestWatch() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    thread_.join();
    if (socket_ >= 0) ::close(socket_);
  }
  RequestWatch(const RequestWatch&) = delete;
  RequestWatch& operator=(const RequestWatch&) = delete;

  // Called by the library with each socket it makes, before it connects.
  void Adopt(int socket) {
    std::lock_guard lock(mutex_);
    if (socket_ >= 0) ::close(socket_);
    socket_ = ::dup(socket);
    if (!why_.empty() && socket_ >= 0) ::shutdown(socket_, SHUT_RDWR);
  }

  // Why the watch cut the request short; empty when it did not.
  std::string why() {
    std::lock_guard lock(mutex_);
    return why_;
  }

 private:
  void Watch() {
    std::unique_lock lock(mutex_);
    while (!done_) {
      wake_.wait_for(lock, kWatchPeriod);
      if (done_ || !why_.empty()) continue;
      if (stops_.load(std::memory_order_relaxed) > 0) {
        why_ = "stopped: the game is ending";
      } else if (SteadyClock::now() > deadline_) {
        why_ = "no complete answer within " + std::to_string(totalSeconds_) + " s";
      } else if (socket_ >= 0 && ReceivedBytes(socket_) > mostBytes_) {
        why_ = "answer larger than " + std::to_string(maxBodyBytes_) + " bytes";
      }
      if (!why_.empty() && socket_ >= 0) ::shutdown(socket_, SHUT_RDWR);
    }
  }

  const std::atomic<int>& stops_;
  const SteadyClock::time_point deadline_;
  const double totalSeconds_;
  const long long mostBytes_;
  const size_t maxBodyBytes_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  int socket_ = -1;
  std::string why_;
  std::thread thread_;  // last: it starts once everything it reads is set
};

long RetryAfter(const httplib::Response& r) {
  if (!r.has_header("Retry-After")) return -1;
  try {
    return std::stol(r.get_header_value("Retry-After"));
  } catch (const std::exception&) {
    return -1;
  }
}

// Sends `request` to the origin, its answer's body kept up to the limit; any
// failure (to connect, a cut, a limit, an exception) is the result's error,
// with no body.
HttpResult Send(const std::string& origin, httplib::Request request, const HttpLimits& limits,
                const std::atomic<int>& stops) {
  HttpResult out;
  if (stops.load(std::memory_order_relaxed) > 0) {
    out.error = "stopped: the game is ending";
    return out;
  }
  try {
    RequestWatch watch(limits, stops);
    httplib::Client client(origin);
    // Each wait for a byte is bounded too; the watch ends the whole at its deadline.
    client.set_connection_timeout(Micros(limits.connectSeconds));
    client.set_read_timeout(Micros(limits.readSeconds));
    client.set_write_timeout(Micros(limits.readSeconds));
    client.set_follow_location(false);
    client.set_socket_options([&watch](socket_t socket) { watch.Adopt(socket); });
    std::string tooLarge;
    request.content_receiver = [&](const char* data, size_t length, uint64_t, uint64_t) {
      if (out.body.size() + length > limits.maxBodyBytes) {
        tooLarge = "answer larger than " + std::to_string(limits.maxBodyBytes) + " bytes";
        return false;
      }
      out.body.append(data, length);
      return true;
    };
    httplib::Response response;
    httplib::Error error = httplib::Error::Success;
    const bool answered = client.send(request, response, error);
    const std::string cut = watch.why();
    if (!cut.empty() || !tooLarge.empty() || !answered) {
      out.error = !cut.empty() ? cut : !tooLarge.empty() ? tooLarge : httplib::to_string(error);
      out.body.clear();
      return out;
    }
    out.status = response.status;
    out.retryAfterSeconds = RetryAfter(response);
  } catch (const std::exception& e) {
    out = {};
    out.error = e.what();
  }
  return out;
}

HttpResult Get(const std::string& origin, const std::string& path, const HttpLimits& limits,
               const std::atomic<int>& stops) {
  httplib::Request request;
  request.method = "GET";
  request.path = path;
  return Send(origin, std::move(request), limits, stops);
}

HttpResult Post(const std::string& origin, const std::string& path, const std::string& body,
                const std::string& contentType, const HttpLimits& limits, const std::atomic<int>& stops) {
  httplib::Request request;
  request.method = "POST";
  request.path = path;
  request.body = body;
  request.set_header("Content-Type", contentType);
  return Send(origin, std::move(request), limits, stops);
}

}  // namespace
}  // namespace strikeline::sdk

extern "C" const strikeline::sdk::HttpClientFunctions* strikeline_http_client() {
  static const strikeline::sdk::HttpClientFunctions functions{&strikeline::sdk::Get, &strikeline::sdk::Post};
  return &functions;
}
