#include "engine/save/SaveCodec.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "engine/util/Base64.h"
#include "engine/util/CompactJson.h"

namespace strikeline {
namespace {

constexpr size_t kKeySize = 32;
constexpr size_t kHeaderSize = 1 + kSaveSaltSize + kSaveIvSize;
using Key = std::array<unsigned char, kKeySize>;

struct CipherContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

[[noreturn]] void CryptoFailure(const char* step) {
  throw std::runtime_error(std::string("Save record crypto failed: ") + step);
}

Key DeriveKey(const SaveSettings& settings, std::string_view salt) {
  if (settings.iterations < 1) {
    throw std::invalid_argument("Save settings: iterations must be at least 1");
  }
  Key key{};
  if (PKCS5_PBKDF2_HMAC(settings.password.data(), static_cast<int>(settings.password.size()), Bytes(salt),
                        static_cast<int>(salt.size()), settings.iterations, EVP_sha256(), static_cast<int>(key.size()),
                        key.data()) != 1) {
    CryptoFailure("key derivation");
  }
  return key;
}

// Keys derived in this run, by password, iterations and salt, so each salt
// costs one derivation. Writes share one salt for the whole run (with a fresh
// IV each), so a run derives its writing key once; a file written in another
// run has another salt and costs one derivation when first read.
class KeyCache {
 public:
  static KeyCache& Get() {
    static KeyCache cache;
    return cache;
  }

  Key For(const SaveSettings& settings, std::string_view salt) {
    if (settings.iterations < 1) throw std::invalid_argument("Save settings: iterations must be at least 1");
    std::string name = Name(settings);
    name.append(salt);
    {
      std::lock_guard lock(mutex_);
      if (auto it = keys_.find(name); it != keys_.end()) return it->second;
    }
    const Key key = DeriveKey(settings, salt);  // outside the lock: it is the slow part
    std::lock_guard lock(mutex_);
    ++derivations_;
    if (keys_.size() >= kMostKeys) Forget();
    keys_.emplace(std::move(name), key);
    return key;
  }

  // The salt of this run's writes under these settings, drawn on first use.
  std::string WriteSalt(const SaveSettings& settings) {
    std::lock_guard lock(mutex_);
    std::string& salt = writeSalts_[Name(settings)];
    if (salt.empty()) {
      salt.assign(kSaveSaltSize, '\0');
      if (RAND_bytes(Bytes(salt), static_cast<int>(salt.size())) != 1) {
        salt.clear();
        CryptoFailure("random salt");
      }
    }
    return salt;
  }

  uint64_t Derivations() {
    std::lock_guard lock(mutex_);
    return derivations_;
  }

  void Reset() {
    std::lock_guard lock(mutex_);
    Forget();
    writeSalts_.clear();
  }

 private:
  // Old files of many runs could fill it; past this many it starts over.
  static constexpr size_t kMostKeys = 256;

  static std::string Name(const SaveSettings& settings) {
    return settings.password + '\0' + std::to_string(settings.iterations) + '\0';
  }
  void Forget() {
    for (auto& entry : keys_) OPENSSL_cleanse(entry.second.data(), entry.second.size());
    keys_.clear();
  }

  std::mutex mutex_;
  std::map<std::string, Key> keys_;
  std::map<std::string, std::string> writeSalts_;
  uint64_t derivations_ = 0;
};

// Sets up AES-256-GCM with the format's 32-byte IV, for encryption or decryption.
CipherContext StartCipher(const Key& key, std::string_view iv, bool encrypt) {
  CipherContext context(EVP_CIPHER_CTX_new());
  if (!context) CryptoFailure("cipher context");
  // Fetched once: a lookup by name on every record cost as much as the cipher's set-up.
  static EVP_CIPHER* const cipher = EVP_CIPHER_fetch(nullptr, "AES-256-GCM", nullptr);
  if (!cipher) CryptoFailure("cipher fetch");
  const int ok =
      EVP_CipherInit_ex(context.get(), cipher, nullptr, nullptr, nullptr, encrypt ? 1 : 0) == 1 &&
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(iv.size()), nullptr) == 1 &&
      EVP_CipherInit_ex(context.get(), nullptr, nullptr, key.data(), Bytes(iv), -1) == 1;
  if (!ok) CryptoFailure("cipher setup");
  return context;
}

}  // namespace

const char* Describe(DecodeError error) {
  switch (error) {
    case DecodeError::None:
      return "no error";
    case DecodeError::NotBase64:
      return "not Base64 text";
    case DecodeError::UnknownVersion:
      return "unknown format version";
    case DecodeError::TooShort:
      return "too short to be a record";
    case DecodeError::TooLong:
      return "too long to be a record";
    case DecodeError::TagMismatch:
      return "wrong password or damaged data";
    case DecodeError::NotJson:
      return "decrypted text is not JSON";
  }
  return "unknown error";
}

std::string SealSaveText(std::string_view plainText, const SaveSettings& settings) {
  if (plainText.size() > static_cast<size_t>(std::numeric_limits<int>::max()) - 100) {
    throw std::invalid_argument("Save record is too long (2 GiB or more)");
  }
  std::string envelope(kHeaderSize + plainText.size() + kSaveTagSize, '\0');
  envelope[0] = static_cast<char>(kSaveFormatVersion);
  KeyCache& keys = KeyCache::Get();
  const std::string salt = keys.WriteSalt(settings);
  envelope.replace(1, kSaveSaltSize, salt);
  if (RAND_bytes(Bytes(envelope) + 1 + kSaveSaltSize, static_cast<int>(kSaveIvSize)) != 1) {
    CryptoFailure("random IV");
  }
  const std::string_view iv = std::string_view(envelope).substr(1 + kSaveSaltSize, kSaveIvSize);
  const CipherContext context = StartCipher(keys.For(settings, salt), iv, true);

  unsigned char* out = Bytes(envelope) + kHeaderSize;
  int length = 0;
  int finalLength = 0;
  if (EVP_EncryptUpdate(context.get(), out, &length, Bytes(plainText), static_cast<int>(plainText.size())) != 1 ||
      EVP_EncryptFinal_ex(context.get(), out + length, &finalLength) != 1 ||
      static_cast<size_t>(length + finalLength) != plainText.size() ||
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kSaveTagSize),
                          out + plainText.size()) != 1) {
    CryptoFailure("encryption");
  }
  return Base64Encode(envelope);
}

std::string EncodeSaveRecord(const nlohmann::json& value, const SaveSettings& settings) {
  return SealSaveText(CompactJson(value), settings);
}

uint64_t SaveKeyDerivations() { return KeyCache::Get().Derivations(); }
void ForgetSaveKeys() { KeyCache::Get().Reset(); }

DecodeResult DecodeSaveRecord(std::string_view fileText, const SaveSettings& settings) {
  const std::optional<std::string> envelope = Base64Decode(fileText);
  if (!envelope) return {std::nullopt, DecodeError::NotBase64};
  if (!envelope->empty() && static_cast<uint8_t>((*envelope)[0]) != kSaveFormatVersion) {
    return {std::nullopt, DecodeError::UnknownVersion};
  }
  if (envelope->size() < kHeaderSize + kSaveTagSize) return {std::nullopt, DecodeError::TooShort};
  if (envelope->size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
    return {std::nullopt, DecodeError::TooLong};
  }

  const std::string_view view(*envelope);
  const std::string_view salt = view.substr(1, kSaveSaltSize);
  const std::string_view iv = view.substr(1 + kSaveSaltSize, kSaveIvSize);
  const std::string_view cipherText = view.substr(kHeaderSize, view.size() - kHeaderSize - kSaveTagSize);
  std::string tag(view.substr(view.size() - kSaveTagSize));

  const CipherContext context = StartCipher(KeyCache::Get().For(settings, salt), iv, false);
  std::string plainText(cipherText.size(), '\0');
  int length = 0;
  int finalLength = 0;
  if (EVP_DecryptUpdate(context.get(), Bytes(plainText), &length, Bytes(cipherText),
                        static_cast<int>(cipherText.size())) != 1 ||
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kSaveTagSize), Bytes(tag)) != 1) {
    CryptoFailure("decryption");
  }
  // A wrong tag shows here, and only here.
  if (EVP_DecryptFinal_ex(context.get(), Bytes(plainText) + length, &finalLength) != 1) {
    return {std::nullopt, DecodeError::TagMismatch};
  }
  nlohmann::json value = nlohmann::json::parse(plainText, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return {std::nullopt, DecodeError::NotJson};
  return {std::move(value), DecodeError::None};
}

}  // namespace strikeline
