// Plain web requests of the stand-ins, with the limits every answer from
// outside gets: a connect and a read timeout, a deadline for the whole
// answer and a ceiling on its size. Redirects are not followed. Blocking:
// callers run it on a worker thread (MainThread::Run). The browser build has
// its own requests (sdk/core/HttpWeb.cpp), with the limits a page allows.
#pragma once

#include <cstddef>
#include <string>

namespace strikeline::sdk {

struct HttpLimits {
  double connectSeconds = 5;
  double readSeconds = 5;
  double totalSeconds = 10;         // the whole answer, however slowly it trickles in
  size_t maxBodyBytes = 64 * 1024;  // larger answers are cut off and refused
};

struct HttpResult {
  int status = 0;  // 0: no answer
  std::string body;
  std::string error;            // empty when an answer arrived within the limits
  long retryAfterSeconds = -1;  // from a Retry-After header, when given
};

// http:// or https:// addresses only; anything else is an error result.
HttpResult HttpGet(const std::string& url, const HttpLimits& limits = {});
HttpResult HttpPost(const std::string& url, const std::string& body, const std::string& contentType,
                    const HttpLimits& limits = {});

// Whether the address answers a GET within `limits`, whatever the status. The
// browser build answers from the browser's own online state instead, with no
// request (sdk/core/HttpWeb.cpp says why).
bool HttpReachable(const std::string& url, const HttpLimits& limits = {});

// Splits "scheme://host[:port]/path?query" into its origin and path; false when it is not http(s).
bool SplitHttpUrl(const std::string& url, std::string& origin, std::string& path);

}  // namespace strikeline::sdk
