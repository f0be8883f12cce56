// A quick writer for the compact JSON text of a document: the very text
// nlohmann's dump() gives, with no indent, at several times its speed (a save
// record's dump cost more than its encryption). Whole numbers, booleans, null,
// containers and plain printable ASCII strings are written here; floats and any
// string that needs escaping are handed to dump(), so its formatting and its
// refusal of invalid UTF-8 (nlohmann::json::type_error) hold unchanged.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace strikeline {

std::string CompactJson(const nlohmann::json& value);

}  // namespace strikeline
