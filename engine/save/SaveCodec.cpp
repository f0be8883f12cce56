/*
 * Turns JSON values into the encrypted text of a record file and back. Encoding lays version, salt
 * and IV into one buffer, encrypts behind them and writes the whole as Base64; decoding undoes
 * this step by step and names the first failure in a DecodeError. Both directions take their keys
 * from one process-wide KeyCache, whose mutex guards the keys, the write salts and the counter.
 */
#include "engine/save/SaveCodec.h"

#include <limits>
#include <map>
#include <mutex>
#include <stdexcept>

#include "engine/save/Crypto.h"
#include "engine/util/Base64.h"
#include "engine/util/CompactJson.h"

namespace strikeline {
namespace {

// 1 + 32 + 32 = 65 bytes, the offset of the cipher text; with the tag, the shortest envelope is 81
// bytes.
constexpr size_t kHeaderSize = 1 + kSaveSaltSize + kSaveIvSize;
using crypto::Key;
static_assert(crypto::kTagSize == kSaveTagSize);

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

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
    // Checked before a backend sees it: the Mbed TLS one casts the count to unsigned, where -1
    // would become a huge number of rounds.
    if (settings.iterations < 1) throw std::invalid_argument("Save settings: iterations must be at least 1");
    std::string name = Name(settings);
    name.append(salt);
    {
      std::lock_guard lock(mutex_);
      if (auto it = keys_.find(name); it != keys_.end()) return it->second;
    }
    // Outside the lock: it is the slow part.
    const Key key = crypto::backend::DeriveKey(settings.password, salt, settings.iterations);
    // Another thread may have derived the same key meanwhile; both count as derivations, and
    // emplace keeps the first of the two equal keys.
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
      if (!crypto::backend::RandomBytes(Bytes(salt), salt.size())) {
        // Emptied so that the next call draws again; otherwise the zero bytes would pass for a
        // salt.
        salt.clear();
        crypto::Failure("random salt");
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

  // The zero bytes keep the fields apart: without them password "a1" with 5 iterations and "a"
  // with 15 would both give "a15".
  static std::string Name(const SaveSettings& settings) {
    return settings.password + '\0' + std::to_string(settings.iterations) + '\0';
  }
  // Callers hold mutex_. Erasing alone would leave key bytes in freed memory, so each key is wiped
  // first.
  void Forget() {
    for (auto& entry : keys_) crypto::backend::Wipe(entry.second);
    keys_.clear();
  }

  std::mutex mutex_;
  std::map<std::string, Key> keys_;
  std::map<std::string, std::string> writeSalts_;
  uint64_t derivations_ = 0;
};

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
  // The 81 bytes added around the text fit in the 100 spared here, so the envelope stays within
  // the int range that DecodeSaveRecord accepts.
  if (plainText.size() > static_cast<size_t>(std::numeric_limits<int>::max()) - 100) {
    throw std::invalid_argument("Save record is too long (2 GiB or more)");
  }
  std::string envelope(kHeaderSize + plainText.size() + kSaveTagSize, '\0');
  envelope[0] = static_cast<char>(kSaveFormatVersion);
  KeyCache& keys = KeyCache::Get();
  const std::string salt = keys.WriteSalt(settings);
  envelope.replace(1, kSaveSaltSize, salt);
  if (!crypto::backend::RandomBytes(Bytes(envelope) + 1 + kSaveSaltSize, kSaveIvSize)) crypto::Failure("random IV");
  // The view and the output below both point into envelope, which must not be resized until Seal
  // returns. The IV takes bytes 33 to 64, and the cipher text starts at 65.
  const std::string_view iv = std::string_view(envelope).substr(1 + kSaveSaltSize, kSaveIvSize);
  crypto::backend::Seal(keys.For(settings, salt), iv, plainText, Bytes(envelope) + kHeaderSize);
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
  // An empty envelope has no version byte to judge and falls through to TooShort.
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
  // The size check above keeps this subtraction from wrapping. At exactly 81 bytes the cipher text
  // is empty, and even with a good tag the empty plain text ends as NotJson.
  const std::string_view cipherText = view.substr(kHeaderSize, view.size() - kHeaderSize - kSaveTagSize);
  const std::string_view tag = view.substr(view.size() - kSaveTagSize);

  std::string plainText(cipherText.size(), '\0');
  if (!crypto::backend::Open(KeyCache::Get().For(settings, salt), iv, cipherText, tag, Bytes(plainText))) {
    return {std::nullopt, DecodeError::TagMismatch};
  }
  nlohmann::json value = nlohmann::json::parse(plainText, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return {std::nullopt, DecodeError::NotJson};
  return {std::move(value), DecodeError::None};
}

}  // namespace strikeline
