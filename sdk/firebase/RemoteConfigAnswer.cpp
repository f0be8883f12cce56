/*
 * Turns an answer's body, or JSON already parsed, into a map of texts, all or nothing. The body
 * parser passes its result to the object check, which also reads the stored configuration.
 */
#include "sdk/firebase/RemoteConfigAnswer.h"

#include <nlohmann/json.hpp>

namespace strikeline::sdk::firebase {

bool RemoteValuesFromJson(const nlohmann::json& j, std::map<std::string, std::string>& values, std::string& why) {
  if (!j.is_object()) {
    why = "not a JSON object";
    return false;
  }
  // Collected apart from the caller's map: {"a":"x","b":1} fails at "b" and leaves `values`
  // without "a".
  std::map<std::string, std::string> out;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!it->is_string()) {
      why = "the value of \"" + it.key() + "\" is not a text";
      return false;
    }
    out[it.key()] = it->get<std::string>();
  }
  values = std::move(out);
  return true;
}

bool ParseRemoteConfigAnswer(std::string_view body, std::map<std::string, std::string>& values, std::string& why) {
  const nlohmann::json j = nlohmann::json::parse(body, nullptr, false);
  if (j.is_discarded()) {
    why = "not JSON";
    return false;
  }
  return RemoteValuesFromJson(j, values, why);
}

}  // namespace strikeline::sdk::firebase
