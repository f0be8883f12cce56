#include "sdk/core/Http.h"

#include <httplib.h>

#include <chrono>

namespace strikeline::sdk {
namespace {

void Apply(httplib::Client& client, const HttpLimits& limits) {
  auto us = [](double s) { return std::chrono::microseconds(static_cast<long long>(s * 1e6)); };
  client.set_connection_timeout(us(limits.connectSeconds));
  client.set_read_timeout(us(limits.readSeconds));
  client.set_write_timeout(us(limits.readSeconds));
  client.set_follow_location(false);
}

long RetryAfter(const httplib::Response& r) {
  if (!r.has_header("Retry-After")) return -1;
  try {
    return std::stol(r.get_header_value("Retry-After"));
  } catch (const std::exception&) {
    return -1;
  }
}

// Refuses an address that is not http(s), then lets `send` ask the origin for
// the path; a failure to connect or an exception is the result's error, with no body.
template <class Send>
HttpResult Request(const std::string& url, const HttpLimits& limits, Send send) {
  HttpResult out;
  std::string origin, path;
  if (!SplitHttpUrl(url, origin, path)) {
    out.error = "not an http(s) address: " + url;
    return out;
  }
  try {
    httplib::Client client(origin);
    Apply(client, limits);
    send(client, path, out);
  } catch (const std::exception& e) {
    out.error = e.what();
    out.body.clear();
  }
  return out;
}

}  // namespace

bool SplitHttpUrl(const std::string& url, std::string& origin, std::string& path) {
  const bool http = url.rfind("http://", 0) == 0, https = url.rfind("https://", 0) == 0;
  if (!http && !https) return false;
  const size_t hostStart = url.find("://") + 3;
  const size_t slash = url.find_first_of("/?#", hostStart);
  origin = url.substr(0, slash);
  if (origin.size() <= hostStart) return false;
  path = slash == std::string::npos ? "/" : url.substr(slash);
  if (path.empty() || path[0] != '/') path = "/" + path;
  if (const size_t hash = path.find('#'); hash != std::string::npos) path.erase(hash);
  // Control characters or blanks would end up in the request line.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
  return true;
}

HttpResult HttpGet(const std::string& url, const HttpLimits& limits) {
  return Request(url, limits, [&](httplib::Client& client, const std::string& path, HttpResult& out) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::microseconds(static_cast<long long>(limits.totalSeconds * 1e6));
    std::string why;
    httplib::Result r = client.Get(
        path, [&](const httplib::Response&) { return true; },
        [&](const char* data, size_t length) {
          if (out.body.size() + length > limits.maxBodyBytes) {
            why = "answer larger than " + std::to_string(limits.maxBodyBytes) + " bytes";
            return false;
          }
          if (std::chrono::steady_clock::now() > deadline) {
            why = "answer not complete within " + std::to_string(static_cast<int>(limits.totalSeconds)) + " s";
            return false;
          }
          out.body.append(data, length);
          return true;
        });
    if (!r) {
      out.error = why.empty() ? httplib::to_string(r.error()) : why;
      out.body.clear();
      return;
    }
    out.status = r->status;
    out.retryAfterSeconds = RetryAfter(*r);
  });
}

HttpResult HttpPost(const std::string& url, const std::string& body, const std::string& contentType,
                    const HttpLimits& limits) {
  return Request(url, limits, [&](httplib::Client& client, const std::string& path, HttpResult& out) {
    httplib::Result r = client.Post(path, body, contentType);
    if (!r) {
      out.error = httplib::to_string(r.error());
      return;
    }
    out.status = r->status;
    out.retryAfterSeconds = RetryAfter(*r);
    out.body = r->body.substr(0, limits.maxBodyBytes);
  });
}

}  // namespace strikeline::sdk
