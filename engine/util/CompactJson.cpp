/*
 * Walks a JSON document recursively and appends its text to a single string shared by the whole
 * walk. Containers write their own brackets and commas and call back into the walk for their
 * items, while strings and numbers go to small helpers. When dump() throws on a string it cannot
 * encode, the partial text is lost with the local string, and the caller gets only the exception.
 */
#include "engine/util/CompactJson.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace strikeline {
namespace {

using nlohmann::json;

void AppendString(const std::string& text, std::string& out) {
  for (const char c : text) {
    // Bytes from 0x80 up are caught whether char is signed (below 0x20) or unsigned (above 0x7e).
    // Nothing has been appended yet, so dump() supplies the whole string, quotes included.
    if (c < 0x20 || c > 0x7e || c == '"' || c == '\\') {
      out += json(text).dump();
      return;
    }
  }
  out += '"';
  out += text;
  out += '"';
}

template <typename Number>
void AppendNumber(Number number, std::string& out) {
  // The longest 64-bit values, signed or unsigned, take 20 characters, so the conversion cannot
  // run out of room and its error code is not checked.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  out.append(digits, end);
}

void Append(const json& value, std::string& out) {
  switch (value.type()) {
    case json::value_t::object: {
      out += '{';
      bool first = true;
      // Members come in the object's own iteration order, the one dump() follows too. get_ref
      // avoids copying the container.
      for (const auto& [key, item] : value.get_ref<const json::object_t&>()) {
        if (!first) out += ',';
        first = false;
        AppendString(key, out);
        out += ':';
        Append(item, out);
      }
      out += '}';
      return;
    }
    case json::value_t::array: {
      out += '[';
      bool first = true;
      for (const json& item : value.get_ref<const json::array_t&>()) {
        if (!first) out += ',';
        first = false;
        Append(item, out);
      }
      out += ']';
      return;
    }
    case json::value_t::string:
      AppendString(value.get_ref<const std::string&>(), out);
      return;
    case json::value_t::boolean:
      out += value.get<bool>() ? "true" : "false";
      return;
    case json::value_t::null:
      out += "null";
      return;
    case json::value_t::number_integer:
      AppendNumber(value.get<json::number_integer_t>(), out);
      return;
    // Kept apart from the signed case because values above the int64 maximum would not survive it.
    case json::value_t::number_unsigned:
      AppendNumber(value.get<json::number_unsigned_t>(), out);
      return;
    default:  // floats, binary, discarded
      out += value.dump();
      return;
  }
}

}  // namespace

std::string CompactJson(const nlohmann::json& value) {
  std::string out;
  out.reserve(256);
  Append(value, out);
  return out;
}

}  // namespace strikeline
