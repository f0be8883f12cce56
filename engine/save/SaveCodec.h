// The text of one record file: Base64 of
//   version 0x01 | salt (32) | IV (32) | AES-256-GCM cipher text | tag (16),
// the key being PBKDF2-HMAC-SHA256(password, salt, iterations, 32 bytes) and the
// plain text compact UTF-8 JSON. docs/save-format.md gives the details.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/save/SaveSettings.h"

namespace strikeline {

inline constexpr uint8_t kSaveFormatVersion = 0x01;
inline constexpr size_t kSaveSaltSize = 32;
inline constexpr size_t kSaveIvSize = 32;
inline constexpr size_t kSaveTagSize = 16;

enum class DecodeError {
  None,
  NotBase64,       // the text is not padded standard Base64
  UnknownVersion,  // first byte is not kSaveFormatVersion
  TooShort,        // fewer bytes than version, salt, IV and tag
  TooLong,         // 2 GiB or more, beyond what the cipher takes in one call
  TagMismatch,     // wrong password, or the bytes were changed
  NotJson,         // decrypted, but not a JSON text
};

// Short reason for log lines ("wrong password or damaged data").
const char* Describe(DecodeError error);

struct DecodeResult {
  std::optional<nlohmann::json> value;  // set when error is None
  DecodeError error = DecodeError::None;
};

// Encrypts the compact JSON of `value` under this run's salt and a new random IV
// (the key is derived once per run and password). Throws
// nlohmann::json::type_error for strings that are not UTF-8, std::runtime_error when
// the crypto library fails, std::invalid_argument for iterations below 1 or a text
// of 2 GiB or more.
std::string EncodeSaveRecord(const nlohmann::json& value, const SaveSettings& settings);
// As EncodeSaveRecord for any plain text, JSON or not (tools and fuzzing).
std::string SealSaveText(std::string_view plainText, const SaveSettings& settings);

// Never throws for any input text; throws only as EncodeSaveRecord does for bad
// settings or a failing crypto library.
DecodeResult DecodeSaveRecord(std::string_view fileText, const SaveSettings& settings);

// Keys derived so far in this process: one per password, iteration count and salt.
uint64_t SaveKeyDerivations();
// Forgets the derived keys and the run's salt, as a new run would start (tests, tools).
void ForgetSaveKeys();

}  // namespace strikeline
