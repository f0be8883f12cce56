/*
 * Implements the save primitives with OpenSSL's EVP interface. StartCipher hands Seal and Open a
 * context ready for data, which its unique_ptr frees on return or throw; the fetched cipher is the
 * only state kept here between calls. A call the library refuses ends in Failure, but a wrong tag
 * or a lack of random bytes is reported as false.
 */
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

#include "engine/save/Crypto.h"

namespace strikeline::crypto::openssl {
namespace {

struct CipherContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// Sets up AES-256-GCM with the IV's length (the format's is 32 bytes), for
// encryption or decryption.
CipherContext StartCipher(const Key& key, std::string_view iv, bool encrypt) {
  CipherContext context(EVP_CIPHER_CTX_new());
  if (!context) Failure("cipher context");
  // Fetched once: a lookup by name on every record cost as much as the cipher's set-up.
  static EVP_CIPHER* const cipher = EVP_CIPHER_fetch(nullptr, "AES-256-GCM", nullptr);
  if (!cipher) Failure("cipher fetch");
  // The order matters: the cipher is chosen first, then the IV length replaces GCM's default of 12
  // bytes, and only then are key and IV read. The -1 keeps the direction set by the first call.
  const int ok =
      EVP_CipherInit_ex(context.get(), cipher, nullptr, nullptr, nullptr, encrypt ? 1 : 0) == 1 &&
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(iv.size()), nullptr) == 1 &&
      EVP_CipherInit_ex(context.get(), nullptr, nullptr, key.data(), Bytes(iv), -1) == 1;
  if (!ok) Failure("cipher setup");
  return context;
}

}  // namespace

Key DeriveKey(std::string_view password, std::string_view salt, int iterations) {
  Key key{};
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), Bytes(salt), static_cast<int>(salt.size()),
                        iterations, EVP_sha256(), static_cast<int>(key.size()), key.data()) != 1) {
    Failure("key derivation");
  }
  return key;
}

void Seal(const Key& key, std::string_view iv, std::string_view plainText, unsigned char* out) {
  const CipherContext context = StartCipher(key, iv, true);
  int length = 0;
  int finalLength = 0;
  // GCM does not pad, so the two lengths must add up to the plain text's. The tag exists only
  // after the final call and is written behind the cipher text, so out needs kTagSize bytes more
  // than the plain text.
  if (EVP_EncryptUpdate(context.get(), out, &length, Bytes(plainText), static_cast<int>(plainText.size())) != 1 ||
      EVP_EncryptFinal_ex(context.get(), out + length, &finalLength) != 1 ||
      static_cast<size_t>(length + finalLength) != plainText.size() ||
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize), out + plainText.size()) !=
          1) {
    Failure("encryption");
  }
}

bool Open(const Key& key, std::string_view iv, std::string_view cipherText, std::string_view tag, unsigned char* out) {
  const CipherContext context = StartCipher(key, iv, false);
  std::string expected(tag);  // the library takes a writable buffer
  int length = 0;
  int finalLength = 0;
  // Plain text reaches out before the tag has been checked, so the caller must discard it when the
  // answer is false. The tag has to be set before the final call compares it.
  if (EVP_DecryptUpdate(context.get(), out, &length, Bytes(cipherText), static_cast<int>(cipherText.size())) != 1 ||
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(expected.size()), expected.data()) !=
          1) {
    Failure("decryption");
  }
  // A wrong tag shows here, and only here.
  return EVP_DecryptFinal_ex(context.get(), out + length, &finalLength) == 1;
}

bool RandomBytes(unsigned char* out, size_t size) { return RAND_bytes(out, static_cast<int>(size)) == 1; }

void Wipe(Key& key) { OPENSSL_cleanse(key.data(), key.size()); }

}  // namespace strikeline::crypto::openssl
