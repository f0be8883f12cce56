// Built alone as libstrikeline_http.so (see HttpClientModule.h): the requests
// themselves, on cpp-httplib.
#include "sdk/core/HttpClientModule.h"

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

// Lets `send` ask the origin for the path; a failure to connect or an exception
// is the result's error, with no body.
template <class Send>
HttpResult Request(const std::string& origin, const HttpLimits& limits, Send send) {
  HttpResult out;
  try {
    httplib::Client client(origin);
    Apply(client, limits);
    send(client, out);
  } catch (const std::exception& e) {
    out.error = e.what();
    out.body.clear();
  }
  return out;
}

HttpResult Get(const std::string& origin, const std::string& path, const HttpLimits& limits) {
  return Request(origin, limits, [&](httplib::Client& client, HttpResult& out) {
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

HttpResult Post(const std::string& origin, const std::string& path, const std::string& body,
                const std::string& contentType, const HttpLimits& limits) {
  return Request(origin, limits, [&](httplib::Client& client, HttpResult& out) {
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

}  // namespace
}  // namespace strikeline::sdk

extern "C" const strikeline::sdk::HttpClientFunctions* strikeline_http_client() {
  static const strikeline::sdk::HttpClientFunctions functions{&strikeline::sdk::Get, &strikeline::sdk::Post};
  return &functions;
}
