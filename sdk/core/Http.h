// Plain web requests of the stand-ins, with the limits every answer from
// outside gets: a connect and a read timeout, a deadline for the whole
// request (connecting, the headers and the body, however slowly they trickle
// in) and a ceiling on its size, headers included. Redirects are not followed.
// Blocking: callers run it on a worker thread (MainThread::Run). The browser
// build has its own requests (sdk/core/HttpWeb.cpp), with the limits a page
// allows: there a request has no timeout and cannot be stopped.
#pragma once

#include <cstddef>
#include <string>

namespace strikeline::sdk {

struct HttpLimits {
  double connectSeconds = 5;
  double readSeconds = 5;
  double totalSeconds = 10;           // from the call to the last byte of the answer
  size_t maxBodyBytes = 64 * 1024;    // larger answers are cut off and refused
  size_t maxHeaderBytes = 16 * 1024;  // the status line and headers together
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

// Whether the address answers a GET within `limits` with a status below 400. The
// browser build answers from the browser's own online state instead, with no
// request (sdk/core/HttpWeb.cpp says why).
bool HttpReachable(const std::string& url, const HttpLimits& limits = {});

// Requests in flight end within a tenth of a second with an error, and new
// ones fail at once, from StopHttpRequests() until as many ResumeHttpRequests():
// a quit signal and a run that ends stop them, so nothing waits on the network
// then. StopHttpRequests is safe in a signal handler.
void StopHttpRequests();
void ResumeHttpRequests();
bool HttpRequestsStopped();

// Splits "scheme://host[:port]/path?query" into its origin and path; false when it is not http(s).
bool SplitHttpUrl(const std::string& url, std::string& origin, std::string& path);

}  // namespace strikeline::sdk
