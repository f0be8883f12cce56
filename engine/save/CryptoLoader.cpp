// The openssl primitives of Crypto.h in the executables: each forwards to
// libstrikeline_crypto.so (CryptoModule.h), loaded on the first call.
#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/save/CryptoModule.h"

namespace strikeline::crypto::openssl {
namespace {

// The module beside the running executable (where a packaged game keeps it),
// else the one this build made. Loaded once and kept for the process; a module
// that cannot be loaded makes every primitive throw, naming why.
const CryptoFunctions& Functions() {
  static const CryptoFunctions* const functions = []() -> const CryptoFunctions* {
    std::vector<std::filesystem::path> candidates;
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) candidates.push_back(self.parent_path() / kCryptoModule);
#ifdef STRIKELINE_CRYPTO_MODULE
    candidates.emplace_back(STRIKELINE_CRYPTO_MODULE);
#endif
    for (const std::filesystem::path& candidate : candidates) {
      if (!std::filesystem::exists(candidate, ec)) continue;
      void* module = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
      if (!module) continue;
      using Entry = const CryptoFunctions* (*)();
      if (auto entry = reinterpret_cast<Entry>(::dlsym(module, kCryptoSymbol))) return entry();
    }
    return nullptr;
  }();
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
