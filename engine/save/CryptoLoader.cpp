// The openssl primitives of Crypto.h in the executables: each forwards to
// libstrikeline_crypto.so (CryptoModule.h), loaded on the first call.
#include <string>

#include "engine/save/CryptoModule.h"
#include "engine/util/ModuleLoader.h"

namespace strikeline::crypto::openssl {
namespace {

// The module beside the running executable (where a packaged game keeps it),
// else the one this build made. Loaded once and kept for the process; a module
// that cannot be loaded makes every primitive throw, naming why.
const CryptoFunctions& Functions() {
#ifdef STRIKELINE_CRYPTO_MODULE
  static const char* const built = STRIKELINE_CRYPTO_MODULE;
#else
  static const char* const built = nullptr;
#endif
  static const auto* const functions =
      static_cast<const CryptoFunctions*>(LoadModule(kCryptoModule, built, kCryptoSymbol).functions);
  if (!functions) Failure("no libstrikeline_crypto.so beside the executable");
  return *functions;
}

}  // namespace

Key DeriveKey(std::string_view password, std::string_view salt, int iterations) {
  return Functions().deriveKey(password, salt, iterations);
}
void Seal(const Key& key, std::string_view iv, std::string_view plainText, unsigned char* out) {
  Functions().seal(key, iv, plainText, out);
}
bool Open(const Key& key, std::string_view iv, std::string_view cipherText, std::string_view tag, unsigned char* out) {
  return Functions().open(key, iv, cipherText, tag, out);
}
bool RandomBytes(unsigned char* out, size_t size) { return Functions().randomBytes(out, size); }
void Wipe(Key& key) { Functions().wipe(key); }

}  // namespace strikeline::crypto::openssl
