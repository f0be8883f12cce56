// The browser build's web requests (in place of Http.cpp): a synchronous
// XMLHttpRequest of the page. The callers run these inside MainThread::Run's
// work, which in the browser runs at once on the main loop, so a request holds
// the frame until its answer. What a page allows differs from the native client:
//   - no timeout: a window's synchronous request cannot have one, so the
//     connect, read and total limits do not apply (the browser's own do);
//   - redirects are followed by the browser, and only their end is seen;
//   - another origin's answer is readable only where it allows this page
//     (CORS); a refused one is a network error here, as is a failed connection;
//   - of another origin's headers only those it exposes are seen: Retry-After
//     among them only when the server lists it.
// The size limit (the body's: the headers are the browser's), the status,
// Retry-After and the refusal of non-http(s) addresses hold as natively; a
// request cannot be stopped once sent (StopHttpRequests only refuses new ones). With no address configured (remote
// configuration and uploads by default) nothing here is called.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "sdk/core/Http.h"

namespace {

// Sends the request and keeps its answer in the page (Module.strikelineHttp):
// the body as bytes, the error and the Retry-After value as UTF-8 bytes.
// `bodyLength` < 0: no body. Returns the status, 0 when no answer came.
// clang-format off
EM_JS(int, strikeline_http_send, (const char* method, const char* url, const char* body, int bodyLength,
                                  const char* contentType), {
  var bytes = function(text) { return unescape(encodeURIComponent(text)); };
  var answer = {status: 0, fields: ["", "", ""], retryAfter: false};
  Module["strikelineHttp"] = answer;
  try {
    var request = new XMLHttpRequest();
    request.open(UTF8ToString(method), UTF8ToString(url), false);
    // One character per byte of the answer, whatever its encoding.
    request.overrideMimeType("text/plain; charset=x-user-defined");
    if (bodyLength >= 0) {
      request.setRequestHeader("Content-Type", UTF8ToString(contentType));
      request.send(HEAPU8.slice(body, body + bodyLength));
    } else {
      request.send(null);
    }
    answer.status = request.status;
    answer.fields[0] = request.responseText || "";
    var retryAfter = request.getResponseHeader("Retry-After");
    if (retryAfter !== null) {
      answer.retryAfter = true;
      answer.fields[2] = bytes(retryAfter);
    }
    if (!request.status) answer.fields[1] = "no answer";
  } catch (e) {
    answer.status = 0;
    answer.fields[1] = bytes(String((e && e.message) || e || "request failed"));
  }
  return answer.status;
});

// The length of a kept field: 0 body, 1 error, 2 Retry-After (-1 when the answer had none).
EM_JS(int, strikeline_http_field_length, (int which), {
  var answer = Module["strikelineHttp"];
  if (which == 2 && !answer.retryAfter) return -1;
  return answer.fields[which].length;
});

// Copies the first `length` bytes of a kept field to `out`.
EM_JS(void, strikeline_http_field_copy, (int which, char* out, int length), {
  var text = Module["strikelineHttp"].fields[which];
  for (var i = 0; i < length; i++) HEAPU8[out + i] = text.charCodeAt(i) & 255;
});

EM_JS(int, strikeline_online, (), {
  return typeof navigator === "undefined" || navigator.onLine ? 1 : 0;
});
// clang-format on

std::string Field(int which, size_t most) {
  const int length = strikeline_http_field_length(which);
  if (length <= 0) return {};
  std::string text(std::min(static_cast<size_t>(length), most), '\0');
  strikeline_http_field_copy(which, text.data(), static_cast<int>(text.size()));
  return text;
}

long RetryAfter() {
  if (strikeline_http_field_length(2) < 0) return -1;
  try {
    return std::stol(Field(2, 64));
  } catch (const std::exception&) {
    return -1;
  }
}

// Sends the request once the address is known to be http(s); `body` null for a GET.
strikeline::sdk::HttpResult Send(const char* method, const std::string& url, const std::string* body,
                                 const std::string& contentType, const strikeline::sdk::HttpLimits& limits) {
  strikeline::sdk::HttpResult out;
  std::string origin, path;
  if (!strikeline::sdk::SplitHttpUrl(url, origin, path)) {
    out.error = "not an http(s) address: " + url;
    return out;
  }
  if (strikeline::sdk::HttpRequestsStopped()) {
    out.error = "stopped: the game is ending";
    return out;
  }
  const int status = strikeline_http_send(method, url.c_str(), body ? body->data() : nullptr,
                                          body ? static_cast<int>(body->size()) : -1, contentType.c_str());
  if (status == 0) {
    out.error = Field(1, 1024);
    if (out.error.empty()) out.error = "no answer";
    return out;
  }
  const auto length = static_cast<size_t>(strikeline_http_field_length(0));
  if (length > limits.maxBodyBytes) {
    out.error = "answer larger than " + std::to_string(limits.maxBodyBytes) + " bytes";
    return out;
  }
  out.status = status;
  out.body = Field(0, limits.maxBodyBytes);
  out.retryAfterSeconds = RetryAfter();
  return out;
}

}  // namespace

namespace strikeline::sdk {

HttpResult HttpGet(const std::string& url, const HttpLimits& limits) { return Send("GET", url, nullptr, "", limits); }

HttpResult HttpPost(const std::string& url, const std::string& body, const std::string& contentType,
                    const HttpLimits& limits) {
  return Send("POST", url, &body, contentType, limits);
}

// A page may not read another origin's answer unless that origin allows it
// (CORS), and the usual probe addresses do not: a probe request would always
// fail, reporting no internet, and cost a blocking request at every refresh.
// The browser's own online state answers instead, and nothing is requested.
bool HttpReachable(const std::string& url, const HttpLimits&) {
  std::string origin, path;
  return SplitHttpUrl(url, origin, path) && strikeline_online() != 0;
}

}  // namespace strikeline::sdk
