// The entry of libstrikeline_crypto.so (CryptoModule.h): the OpenSSL primitives
// of CryptoOpenssl.cpp, the one symbol the module exports.
#include "engine/save/CryptoModule.h"

extern "C" __attribute__((visibility("default"))) const strikeline::crypto::CryptoFunctions*
strikeline_crypto_functions() {
  namespace openssl = strikeline::crypto::openssl;
  static const strikeline::crypto::CryptoFunctions functions{&openssl::DeriveKey, &openssl::Seal, &openssl::Open,
                                                             &openssl::RandomBytes, &openssl::Wipe};
  return &functions;
}
