/*
 * Turns bytes into padded Base64 text and back. Encoding packs three bytes into a 24-bit group and
 * looks up each six-bit slice in the alphabet; decoding drops white space, then rebuilds the same
 * groups through a reverse table derived from that alphabet at compile time. Malformed text gives
 * no result at all, never the bytes decoded so far.
 */
#include "engine/util/Base64.h"

#include <array>
#include <cstdint>

namespace strikeline {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr int kPadding = -2;
constexpr int kInvalid = -1;

constexpr std::array<int8_t, 256> MakeReverseTable() {
  std::array<int8_t, 256> table{};
  for (auto& entry : table) entry = kInvalid;
  for (size_t i = 0; i < kAlphabet.size(); ++i) {
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
  }
  table[static_cast<unsigned char>('=')] = kPadding;
  return table;
}
// Indexed by the unsigned value of a character: plain char may be signed, and a byte such as 0xE9
// would then index below zero.
constexpr std::array<int8_t, 256> kReverse = MakeReverseTable();

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  // Sized once and filled through a pointer: appending a character at a time
  // costs as much as the save's cipher.
  std::string text((bytes.size() + 2) / 3 * 4, '=');
  char* out = text.data();
  const auto byte = [&](size_t at) { return uint32_t{static_cast<unsigned char>(bytes[at])}; };
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t group = byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2);
    *out++ = kAlphabet[group >> 18 & 63];
    *out++ = kAlphabet[group >> 12 & 63];
    *out++ = kAlphabet[group >> 6 & 63];
    *out++ = kAlphabet[group & 63];
  }
  const size_t rest = bytes.size() - i;
  if (rest > 0) {
    // A single left-over byte fills two symbols, with zero bits below it: "M" (0x4D) gives 19 and
    // 16, hence "TQ==".
    uint32_t group = byte(i) << 16;
    if (rest == 2) group |= byte(i + 1) << 8;
    *out++ = kAlphabet[group >> 18 & 63];
    *out++ = kAlphabet[group >> 12 & 63];
    if (rest == 2) *out = kAlphabet[group >> 6 & 63];  // the rest stays '='
  }
  return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  std::string symbols;
  symbols.reserve(text.size());
  for (char c : text) {
    if (!IsSpace(c)) symbols += c;
  }
  // Empty or all-blank text passes here, zero being a multiple of four, and decodes to an empty
  // string.
  if (symbols.size() % 4 != 0) return std::nullopt;
  std::string bytes;
  bytes.reserve(symbols.size() / 4 * 3);
  for (size_t i = 0; i < symbols.size(); i += 4) {
    const bool last = i + 4 == symbols.size();
    int values[4];
    int padding = 0;
    for (int k = 0; k < 4; ++k) {
      values[k] = kReverse[static_cast<unsigned char>(symbols[i + static_cast<size_t>(k)])];
      if (values[k] == kInvalid) return std::nullopt;
      if (values[k] == kPadding) {
        // '=' only in the last one or two places of the last group.
        if (!last || k < 2) return std::nullopt;
        ++padding;
        // The marker itself is negative and would set bits all over the group when shifted in.
        values[k] = 0;
      } else if (padding > 0) {
        return std::nullopt;  // a symbol after '='
      }
    }
    const uint32_t group = static_cast<uint32_t>(values[0]) << 18 | static_cast<uint32_t>(values[1]) << 12 |
                           static_cast<uint32_t>(values[2]) << 6 | static_cast<uint32_t>(values[3]);
    bytes += static_cast<char>(group >> 16 & 0xFF);
    // One '=' leaves two real bytes and two leave one, so "TQ==" gives back just 0x4D.
    if (padding < 2) bytes += static_cast<char>(group >> 8 & 0xFF);
    if (padding < 1) bytes += static_cast<char>(group & 0xFF);
  }
  return bytes;
}

}  // namespace strikeline
