// Answers of the remote-configuration server: any bytes either give a map of
// texts that writes back to an equal answer, or are refused with a reason.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "sdk/firebase/RemoteConfigAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace strikeline::sdk::firebase;
  std::map<std::string, std::string> values;
  std::string why;
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  if (!ParseRemoteConfigAnswer(body, values, why)) {
    if (why.empty() || !values.empty()) std::abort();  // a refusal says why and takes nothing
    return 0;
  }
  const std::string again = nlohmann::json(values).dump();
  std::map<std::string, std::string> back;
  if (!ParseRemoteConfigAnswer(again, back, why) || back != values) std::abort();
  return 0;
}
