// The three primitives of the save records' envelope (SaveCodec.h), one
// implementation per crypto library: OpenSSL in the native build, mbedtls in the
// browser's. Both give the same bytes for the same input, so a profile written
// by either reads with the other. Failures of the library itself throw
// std::runtime_error ("Save record crypto failed: <step>").
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace strikeline::crypto {

inline constexpr size_t kKeySize = 32;  // AES-256
inline constexpr size_t kTagSize = 16;  // the GCM tag, whole
using Key = std::array<unsigned char, kKeySize>;

[[noreturn]] inline void Failure(const char* step) {
  throw std::runtime_error(std::string("Save record crypto failed: ") + step);
}

namespace openssl {
// PBKDF2-HMAC-SHA256 of the password and salt; iterations >= 1.
Key DeriveKey(std::string_view password, std::string_view salt, int iterations);
// AES-256-GCM, no additional data: `out` gets plainText.size() bytes of cipher text, then the tag.
void Seal(const Key& key, std::string_view iv, std::string_view plainText, unsigned char* out);
// The plain text into `out` (cipherText.size() bytes); false when the tag does not match.
bool Open(const Key& key, std::string_view iv, std::string_view cipherText, std::string_view tag, unsigned char* out);
// Bytes from the system's secure random source; false when it fails.
[[nodiscard]] bool RandomBytes(unsigned char* out, size_t size);
// Clears a key so that it does not linger in freed memory.
void Wipe(Key& key);
}  // namespace openssl

// The same on mbedtls; random bytes from getentropy (in a browser, crypto.getRandomValues).
namespace mbedtls {
Key DeriveKey(std::string_view password, std::string_view salt, int iterations);
void Seal(const Key& key, std::string_view iv, std::string_view plainText, unsigned char* out);
bool Open(const Key& key, std::string_view iv, std::string_view cipherText, std::string_view tag, unsigned char* out);
[[nodiscard]] bool RandomBytes(unsigned char* out, size_t size);
void Wipe(Key& key);
}  // namespace mbedtls

// The build's library.
#if defined(__EMSCRIPTEN__)
namespace backend = mbedtls;
#else
namespace backend = openssl;
#endif

}  // namespace strikeline::crypto
