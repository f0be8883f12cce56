// Standard Base64 (RFC 4648 alphabet "A-Z a-z 0-9 + /", '=' padding).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace strikeline {

// Padded text: "BasicUserData" -> "QmFzaWNVc2VyRGF0YQ==".
std::string Base64Encode(std::string_view bytes);

// The bytes of padded Base64 text; ASCII white space is skipped. None when the
// text has any other character outside the alphabet, a length that is not a
// multiple of four, or padding anywhere but at the end.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace strikeline
