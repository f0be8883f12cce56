/*
 * Implements key derivation, authenticated encryption, random bytes and key wiping with Mbed TLS
 * and the system's entropy call. Seal and Open each build their own Gcm, so no cipher state
 * outlives a call. A tag mismatch or a refused entropy request comes back as false, while other
 * library errors go to Failure.
 */
#include <mbedtls/gcm.h>
#include <mbedtls/md.h>
#include <mbedtls/pkcs5.h>
#include <mbedtls/platform_util.h>
#include <unistd.h>

#include <algorithm>

#include "engine/save/Crypto.h"

namespace strikeline::crypto::mbedtls {
namespace {

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// An AES-256-GCM context keyed with `key`, freed on every path out.
class Gcm {
 public:
  explicit Gcm(const Key& key) {
    mbedtls_gcm_init(&context_);
    if (mbedtls_gcm_setkey(&context_, MBEDTLS_CIPHER_ID_AES, key.data(), static_cast<unsigned>(key.size() * 8)) != 0) {
      // The destructor does not run for a constructor that throws, so the context is freed here
      // first.
      mbedtls_gcm_free(&context_);
      Failure("cipher setup");
    }
  }
  ~Gcm() { mbedtls_gcm_free(&context_); }
  Gcm(const Gcm&) = delete;
  Gcm& operator=(const Gcm&) = delete;
  mbedtls_gcm_context* Get() { return &context_; }

 private:
  mbedtls_gcm_context context_;
};

}  // namespace

Key DeriveKey(std::string_view password, std::string_view salt, int iterations) {
  Key key{};
  mbedtls_md_context_t hmac;
  mbedtls_md_init(&hmac);
  // Setup allocates the HMAC buffers that PBKDF2 works in; when it fails, -1 skips the derivation,
  // and the one free below serves both outcomes.
  const int result =
      mbedtls_md_setup(&hmac, mbedtls_md_info_from_type(MBEDTLS_MD_SHA256), /*hmac=*/1) == 0
          ? mbedtls_pkcs5_pbkdf2_hmac(&hmac, Bytes(password), password.size(), Bytes(salt), salt.size(),
                                      static_cast<unsigned>(iterations), static_cast<uint32_t>(key.size()), key.data())
          : -1;
  mbedtls_md_free(&hmac);
  if (result != 0) Failure("key derivation");
  return key;
}

void Seal(const Key& key, std::string_view iv, std::string_view plainText, unsigned char* out) {
  Gcm gcm(key);
  // The tag goes straight after the cipher text, so out needs room for plainText.size() + kTagSize
  // bytes.
  if (mbedtls_gcm_crypt_and_tag(gcm.Get(), MBEDTLS_GCM_ENCRYPT, plainText.size(), Bytes(iv), iv.size(), nullptr, 0,
                                Bytes(plainText), out, kTagSize, out + plainText.size()) != 0) {
    Failure("encryption");
  }
}

bool Open(const Key& key, std::string_view iv, std::string_view cipherText, std::string_view tag, unsigned char* out) {
  Gcm gcm(key);
  const int result = mbedtls_gcm_auth_decrypt(gcm.Get(), cipherText.size(), Bytes(iv), iv.size(), nullptr, 0,
                                              Bytes(tag), tag.size(), Bytes(cipherText), out);
  // A failed tag check is an expected answer; other codes mean the call itself went wrong.
  if (result == MBEDTLS_ERR_GCM_AUTH_FAILED) return false;
  if (result != 0) Failure("decryption");
  return true;
}

bool RandomBytes(unsigned char* out, size_t size) {
  // getentropy gives at most 256 bytes a call.
  for (size_t done = 0; done < size;) {
    // A request for 600 bytes takes steps of 256, 256 and 88.
    const size_t step = std::min<size_t>(size - done, 256);
    if (::getentropy(out + done, step) != 0) return false;
    done += step;
  }
  return true;
}

void Wipe(Key& key) { mbedtls_platform_zeroize(key.data(), key.size()); }

}  // namespace strikeline::crypto::mbedtls
