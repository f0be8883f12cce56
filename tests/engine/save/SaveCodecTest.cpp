/*
 * Tests the save codec by round trips and against a second reader built straight on OpenSSL, which
 * would expose a layout mistake that encoding and decoding share. The salt and the derived keys
 * belong to the process and outlive a single call, so ForgetSaveKeys is used to imitate a new run,
 * and the derivation counter is compared only as a difference. The remaining tests damage a good
 * file in known places, or feed in noise, and expect an error code rather than a value or an
 * exception.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <random>
#include <string>

#include "engine/save/SaveCodec.h"
#include "engine/util/Base64.h"

namespace strikeline {
namespace {

using nlohmann::json;

SaveSettings Settings(const std::string& password = "qkrowtbelz") {
  SaveSettings settings;
  settings.password = password;
  return settings;
}

// Reads a file the way docs/save-format.md tells another tool to, with OpenSSL only.
std::string DecryptAsDocumented(const std::string& fileText, const std::string& password) {
  const std::string bytes = Base64Decode(fileText).value();
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  unsigned char key[32];
  // The salt follows the single version byte. Sizes and the iteration count are written as plain
  // numbers here, so changing a codec constant makes this reader fail instead of following along.
  PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), data + 1, 32, 1000, EVP_sha256(), 32, key);
  // Takes off version, salt, IV and tag, 81 bytes together: a 104-byte record leaves 23 bytes of
  // cipher text.
  const int cipherLength = static_cast<int>(bytes.size()) - 1 - 32 - 32 - 16;
  std::string plain(static_cast<size_t>(cipherLength), '\0');
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  int length = 0;
  // The cipher is selected without key or IV because the IV length has to be set first; GCM
  // otherwise assumes 12 bytes and would read only part of the 32.
  EVP_DecryptInit_ex(context, EVP_aes_256_gcm(), nullptr, nullptr, nullptr);
  EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_IVLEN, 32, nullptr);
  EVP_DecryptInit_ex(context, nullptr, nullptr, key, data + 33);
  EVP_DecryptUpdate(context, reinterpret_cast<unsigned char*>(plain.data()), &length, data + 65, cipherLength);
  // The expected tag must be in place before the final call, which does the comparison. The
  // control call takes a non-const pointer, hence the cast.
  EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, 16, const_cast<unsigned char*>(data + bytes.size() - 16));
  // Decryption has already filled plain by now, but only a result of 1 shows that the bytes match
  // the tag.
  const int tagOk = EVP_DecryptFinal_ex(context, nullptr, &length);
  EVP_CIPHER_CTX_free(context);
  return tagOk == 1 ? plain : "<tag mismatch>";
}

TEST(SaveCodecTest, RoundTripsJsonValues) {
  const json values[] = {
      json::object(),
      json{{"soundOn", true}, {"musicOn", false}, {"level", 12}, {"name", ""}},
      json{{"list", {{"Cash", {{"id", 5}, {"name", "Cash"}, {"value", 1234.5}}}}}},
      json{{"text", "caf\u00e9 \u2603"}, {"big", "1234567890123456789012"}, {"none", nullptr}},
      json::array({1, -2, 3.25, "x", json::array()}),
  };
  for (const json& value : values) {
    const DecodeResult result = DecodeSaveRecord(EncodeSaveRecord(value, Settings()), Settings());
    EXPECT_EQ(result.error, DecodeError::None);
    EXPECT_EQ(result.value, value);
  }
}

TEST(SaveCodecTest, FileFollowsTheDocumentedLayout) {
  const json value{{"uid", "abc"}, {"level", 3}};
  const std::string text = EncodeSaveRecord(value, Settings());
  const std::string bytes = Base64Decode(text).value();
  EXPECT_EQ(bytes[0], '\x01');
  EXPECT_EQ(bytes.size(), 1 + 32 + 32 + value.dump().size() + 16);
  // The library's default object type sorts its keys, so level comes before uid although the value
  // was built the other way round.
  EXPECT_EQ(DecryptAsDocumented(text, "qkrowtbelz"), R"({"level":3,"uid":"abc"})");
}

// The salt is drawn once per run, so the key is derived once per run; the IV is
// new on every write, so the same record never gives the same file twice.
TEST(SaveCodecTest, EveryWriteUsesANewIvUnderTheRunsSalt) {
  const json value{{"level", 1}};
  const std::string first = Base64Decode(EncodeSaveRecord(value, Settings())).value();
  const std::string second = Base64Decode(EncodeSaveRecord(value, Settings())).value();
  EXPECT_EQ(first.substr(1, 32), second.substr(1, 32));    // salt
  EXPECT_NE(first.substr(33, 32), second.substr(33, 32));  // IV
  EXPECT_NE(first.substr(65), second.substr(65));          // cipher text and tag
  ForgetSaveKeys();                                        // as a new run
  const std::string third = Base64Decode(EncodeSaveRecord(value, Settings())).value();
  EXPECT_NE(first.substr(1, 32), third.substr(1, 32));
}

TEST(SaveCodecTest, ARunDerivesOneKeyForItsWritesAndOneForEachOtherSalt) {
  const json value{{"level", 7}};
  ForgetSaveKeys();
  const std::string earlier = EncodeSaveRecord(value, Settings());  // a file of an earlier run
  ForgetSaveKeys();
  // Earlier tests in the same process may have raised the counter, so only the growth from here
  // counts.
  const uint64_t before = SaveKeyDerivations();
  // All ten calls share the run's salt and one password, so they need a single derivation.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(DecodeSaveRecord(EncodeSaveRecord(value, Settings()), Settings()).value, value);
  EXPECT_EQ(SaveKeyDerivations(), before + 1);
  // This file carries the salt of the forgotten run: the first read derives a second key and the
  // next two reuse it.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(DecodeSaveRecord(earlier, Settings()).value, value);
  EXPECT_EQ(SaveKeyDerivations(), before + 2);
  // Another password is another key, and still no file reads under the wrong one.
  EXPECT_EQ(DecodeSaveRecord(earlier, Settings("other")).error, DecodeError::TagMismatch);
  EXPECT_EQ(DecryptAsDocumented(EncodeSaveRecord(value, Settings("other")), "other"), value.dump());
}

// Takes raw bytes and returns Base64 text. Flipping a bit before encoding keeps the Base64 legal,
// so the decoder gets as far as the tag check.
std::string Flip(std::string bytes, size_t index) {
  bytes[index] = static_cast<char>(bytes[index] ^ 0x01);
  return Base64Encode(bytes);
}

TEST(SaveCodecTest, ReportsEachKindOfBadFile) {
  const SaveSettings settings = Settings();
  // The plain text is 7 bytes, which makes 88 in all: salt at 1 to 32, IV at 33 to 64, cipher text
  // at 65 to 71, tag at 72 to 87. The flipped positions below rely on this.
  const std::string good = Base64Decode(EncodeSaveRecord(json{{"a", 1}}, settings)).value();
  // A cut to 80 bytes is one short of the 81 that an empty text needs, hence TooShort; losing one
  // byte leaves 87, long enough, so the tag check fails instead. The last four rows are sealed
  // correctly, which leaves only the JSON parser to object.
  const struct {
    const char* what;
    std::string text;
    DecodeError expected;
  } cases[] = {
      {"empty", "", DecodeError::TooShort},
      {"not Base64", "this is not base64!", DecodeError::NotBase64},
      {"cut inside a Base64 group", Base64Encode(good).substr(0, 10), DecodeError::NotBase64},
      {"version 2", Base64Encode("\x02" + good.substr(1)), DecodeError::UnknownVersion},
      {"version 0", Base64Encode(std::string(1, '\0') + good.substr(1)), DecodeError::UnknownVersion},
      {"header without tag", Base64Encode(good.substr(0, 80)), DecodeError::TooShort},
      {"flipped salt", Flip(good, 5), DecodeError::TagMismatch},
      {"flipped IV", Flip(good, 40), DecodeError::TagMismatch},
      {"flipped cipher text", Flip(good, 66), DecodeError::TagMismatch},
      {"flipped tag", Flip(good, good.size() - 1), DecodeError::TagMismatch},
      {"last byte cut", Base64Encode(good.substr(0, good.size() - 1)), DecodeError::TagMismatch},
      {"not JSON", SealSaveText("hello", settings), DecodeError::NotJson},
      {"empty plain text", SealSaveText("", settings), DecodeError::NotJson},
      {"JSON with trailing text", SealSaveText("{} {}", settings), DecodeError::NotJson},
      {"not UTF-8", SealSaveText("\"\xff\"", settings), DecodeError::NotJson},
  };
  for (const auto& c : cases) {
    const DecodeResult result = DecodeSaveRecord(c.text, settings);
    EXPECT_EQ(result.error, c.expected) << c.what;
    EXPECT_FALSE(result.value.has_value()) << c.what;
  }
  // A wrong password gives a wrong key, which the codec cannot tell from damage, so both report
  // the same error.
  EXPECT_EQ(DecodeSaveRecord(Base64Encode(good), Settings("another")).error, DecodeError::TagMismatch);
}

TEST(SaveCodecTest, AnyBytesDecodeWithoutThrowing) {
  const SaveSettings settings = Settings();
  const std::string good = EncodeSaveRecord(json{{"level", 7}, {"name", "x"}}, settings);
  // Every prefix of a good file.
  for (size_t length = 0; length < good.size(); ++length) {
    EXPECT_NE(DecodeSaveRecord(good.substr(0, length), settings).error, DecodeError::None);
  }
  // The fixed seed repeats the same inputs, so a failure can be reproduced.
  std::mt19937 random(11);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int i = 0; i < 300; ++i) {
    std::string bytes(static_cast<size_t>(random() % 200), '\0');
    for (char& b : bytes) b = static_cast<char>(byte(random));
    if (i % 2 == 1) bytes[0] = '\x01';  // get past the version check now and then
    EXPECT_NE(DecodeSaveRecord(bytes, settings).error, DecodeError::None);
    // Raw noise mostly fails as Base64; encoding it first lets it reach the checks behind that
    // one.
    EXPECT_NE(DecodeSaveRecord(Base64Encode(bytes), settings).error, DecodeError::None);
  }
}

}  // namespace
}  // namespace strikeline
