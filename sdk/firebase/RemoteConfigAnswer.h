// What the remote-configuration service accepts as an answer: one JSON object
// whose every value is a text. Kept apart from the fetching so that it can be
// fuzzed on its own.
#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace strikeline::sdk::firebase {

// The values of `j`; false, with `why` set and `values` untouched, when `j` is not an object of texts.
bool RemoteValuesFromJson(const nlohmann::json& j, std::map<std::string, std::string>& values, std::string& why);
// The same for an answer's body text (which may be anything).
bool ParseRemoteConfigAnswer(std::string_view body, std::map<std::string, std::string>& values, std::string& why);

}  // namespace strikeline::sdk::firebase
