// Named event parameters as the analytics SDKs take them: whole numbers,
// decimals or text, in the order given.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace strikeline::sdk {

using EventValue = std::variant<int64_t, double, std::string>;
using EventParams = std::vector<std::pair<std::string, EventValue>>;

}  // namespace strikeline::sdk
