// The native save crypto (OpenSSL) is a module of its own, libstrikeline_crypto.so,
// beside the executables, loaded on the first use of a primitive of Crypto.h:
// libcrypto's 4.5 MB, its 18,000 relocations and its start-up are then paid by
// the runs that read or write records, not by `--version`, `--help` or a bad
// argument (libcrypto was about 40 % of `strikeline --version`'s CPU).
#pragma once

#include <cstddef>
#include <string_view>

#include "engine/save/Crypto.h"

namespace strikeline::crypto {

inline constexpr const char* kCryptoModule = "libstrikeline_crypto.so";
inline constexpr const char* kCryptoSymbol = "strikeline_crypto_functions";

// The module's primitives, as the openssl namespace of Crypto.h declares them.
struct CryptoFunctions {
  Key (*deriveKey)(std::string_view password, std::string_view salt, int iterations);
  void (*seal)(const Key& key, std::string_view iv, std::string_view plainText, unsigned char* out);
  bool (*open)(const Key& key, std::string_view iv, std::string_view cipherText, std::string_view tag,
               unsigned char* out);
  bool (*randomBytes)(unsigned char* out, size_t size);
  void (*wipe)(Key& key);
};

}  // namespace strikeline::crypto
