// A quick reader for the common case of an asset file: well-formed JSON in
// plain ASCII. It builds the same document as nlohmann's parser at several
// times its speed (that parser spent more time on the boot's 200 KB of assets
// than anything else). It declines anything else - malformed text, bytes
// outside ASCII, \u escapes, nesting deeper than kMaxDepth, whole numbers of
// more than 18 digits, numbers out of range - and the caller then uses the
// general parser, which reads it or names the error.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace strikeline::detail {

constexpr int kFastJsonMaxDepth = 256;

// True with the document in `out`; false when the general parser must read it
// (`out` is then unspecified).
bool ParseJsonFast(std::string_view text, nlohmann::json& out);

}  // namespace strikeline::detail
