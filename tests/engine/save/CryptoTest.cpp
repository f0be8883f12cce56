// The two crypto backends of the save records, OpenSSL (native) and mbedtls
// (the browser build), give the same bytes: the same key, the same sealed text,
// each opens what the other sealed and both refuse a changed byte. So a profile
// written in the browser reads natively and back.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/save/Crypto.h"
#include "engine/save/SaveCodec.h"
#include "engine/util/Base64.h"

namespace strikeline {
namespace {

using crypto::Key;

// Runs the OpenSSL and mbedtls backends through the same checks by way of a table of function
// pointers. Derived keys are compared as hex text, sealed bytes are compared and then opened by
// the opposite backend, and single changed bits must lead to a refusal. The last test goes one
// level up: it builds a whole record from mbedtls calls and gives it to the save codec, then takes
// a codec record apart with mbedtls. The Sealed and Opened helpers keep one convention throughout,
// cipher text first and tag last.
std::string Hex(const Key& key) {
  static const char* const kDigits = "0123456789abcdef";
  std::string text;
  for (const unsigned char byte : key) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

struct Backend {
  const char* name;
  // Takes the password, the salt and the iteration count, in that order; the first two share a
  // type, so the compiler would not notice a swap.
  Key (*deriveKey)(std::string_view, std::string_view, int);
  // Takes key, IV, plain text and output; the output needs room for the plain text plus kTagSize
  // bytes.
  void (*seal)(const Key&, std::string_view, std::string_view, unsigned char*);
  // Takes key, IV, cipher text, tag and output, with the tag apart from the cipher text, although
  // seal writes the two as one run of bytes.
  bool (*open)(const Key&, std::string_view, std::string_view, std::string_view, unsigned char*);
  bool (*randomBytes)(unsigned char*, size_t);
};
// Tests use the positions directly, 0 for OpenSSL and 1 for mbedtls, so the order of the rows
// matters.
const Backend kBackends[] = {
    {"openssl", crypto::openssl::DeriveKey, crypto::openssl::Seal, crypto::openssl::Open, crypto::openssl::RandomBytes},
    {"mbedtls", crypto::mbedtls::DeriveKey, crypto::mbedtls::Seal, crypto::mbedtls::Open, crypto::mbedtls::RandomBytes},
};

std::string Sealed(const Backend& backend, const Key& key, std::string_view iv, std::string_view plain) {
  std::string out(plain.size() + crypto::kTagSize, '\0');
  backend.seal(key, iv, plain, reinterpret_cast<unsigned char*>(out.data()));
  return out;
}

// The plain text, or "<refused>" when the tag does not match.
std::string Opened(const Backend& backend, const Key& key, std::string_view iv, std::string_view sealed) {
  // The input must hold at least kTagSize bytes, or the unsigned subtraction wraps round.
  const std::string_view cipherText = sealed.substr(0, sealed.size() - crypto::kTagSize);
  std::string out(cipherText.size(), '\0');
  // A refused open may have written to the buffer already, so its content is dropped and only the
  // marker is returned.
  if (!backend.open(key, iv, cipherText, sealed.substr(cipherText.size()),
                    reinterpret_cast<unsigned char*>(out.data())))
    return "<refused>";
  return out;
}

TEST(CryptoTest, BothDeriveTheSameKeysAsPbkdf2HmacSha256) {
  struct Case {
    std::string password, salt;
    int iterations;
    const char* key;  // hex; the first two are RFC 7914's test vectors
  };
  // Rows without a key only check that the backends agree. The binary salt needs its explicit
  // length because it contains a zero byte: 31 characters are written out and the literal's own
  // terminator is the 32nd.
  const Case cases[] = {
      {"passwd", "salt", 1, "55a1fa4ae808556f7f2768adb58865222bdc39ffaea92a38ec66276b6d81d7a5"},
      {"Password", "NaCl", 80000, "4ddc1f9a8753e5b38e315758593ec76038f07aaabca1c6f932638d0b67bc52f2"},
      {"", std::string(32, '\0'), 1000, nullptr},
      {"qkrowtbelz", std::string("\x01\xff\x00\x80 salt of a record, 32 bytes", 32), 1000, nullptr},
      {"p\xc3\xa4ssw\xc3\xb6rd \xe2\x9c\x93", "s", 2, nullptr},
  };
  for (const Case& c : cases) {
    const Key openssl = crypto::openssl::DeriveKey(c.password, c.salt, c.iterations);
    const Key mbedtls = crypto::mbedtls::DeriveKey(c.password, c.salt, c.iterations);
    EXPECT_EQ(Hex(openssl), Hex(mbedtls)) << c.password << " x" << c.iterations;
    if (c.key) {
      EXPECT_EQ(Hex(openssl), c.key) << c.password << " x" << c.iterations;
    }
  }
}

TEST(CryptoTest, WhatOneSealsIsWhatTheOtherSealsAndEachOpensTheOthers) {
  const Key key = crypto::openssl::DeriveKey("qkrowtbelz", "salt", 3);
  // GCM uses a 12-byte IV as it stands and hashes an IV of another length first, so the two
  // lengths take different paths in each library.
  const std::string iv32(32, '\x5a'), iv12("twelve bytes");
  std::string binary;
  // The cast keeps the low 8 bits, so i = 37 gives 259 and stores 3. As 7 is odd, the first 256
  // steps already produce each byte value once.
  for (int i = 0; i < 300; ++i) binary += static_cast<char>(i * 7);
  for (const std::string& iv : {iv32, iv12}) {
    // The lengths 0, 1, 15, 16 and 17 lie around the 16-byte AES block, where handling of a
    // partial last block could differ.
    for (const std::string& plain : {std::string(), std::string("{"), std::string(15, 'x'), std::string(16, 'y'),
                                     std::string(17, 'z'), binary, std::string(5000, '\0')}) {
      // Sealing draws nothing at random itself: the caller supplies the IV, so equal inputs must
      // give equal bytes.
      const std::string a = Sealed(kBackends[0], key, iv, plain), b = Sealed(kBackends[1], key, iv, plain);
      EXPECT_EQ(a, b) << plain.size() << " bytes, IV of " << iv.size();
      EXPECT_EQ(Opened(kBackends[1], key, iv, a), plain) << plain.size() << " bytes, IV of " << iv.size();
      EXPECT_EQ(Opened(kBackends[0], key, iv, b), plain) << plain.size() << " bytes, IV of " << iv.size();
    }
  }
}

TEST(CryptoTest, BothRefuseAChangedTagCipherTextIvOrKey) {
  const Key key = crypto::openssl::DeriveKey("qkrowtbelz", "salt", 3);
  Key otherKey = key;
  otherKey[31] ^= 1;
  const std::string iv(32, '\x11'), plain = R"({"coins":120})";
  const std::string sealed = Sealed(kBackends[0], key, iv, plain);
  std::string changedTag = sealed, changedText = sealed;
  changedTag.back() ^= 0x01;
  // The tag sits at the end, so the first byte belongs to the cipher text; the plain text must not
  // be empty for this to hold.
  changedText.front() ^= 0x80;
  std::string changedIv = iv;
  changedIv[0] ^= 1;
  for (const Backend& backend : kBackends) {
    EXPECT_EQ(Opened(backend, key, iv, changedTag), "<refused>") << backend.name;
    EXPECT_EQ(Opened(backend, key, iv, changedText), "<refused>") << backend.name;
    EXPECT_EQ(Opened(backend, key, changedIv, sealed), "<refused>") << backend.name;
    EXPECT_EQ(Opened(backend, otherKey, iv, sealed), "<refused>") << backend.name;
    // The untouched text must still open, otherwise a backend that refuses everything would pass
    // the four checks above.
    EXPECT_EQ(Opened(backend, key, iv, sealed), plain) << backend.name;
  }
}

TEST(CryptoTest, RandomBytesFillEveryByteAndDifferEachTime) {
  for (const Backend& backend : kBackends) {
    std::vector<unsigned char> a(600, 0), b(600, 0);  // more than one 256-byte draw
    ASSERT_TRUE(backend.randomBytes(a.data(), a.size())) << backend.name;
    ASSERT_TRUE(backend.randomBytes(b.data(), b.size())) << backend.name;
    EXPECT_NE(a, b) << backend.name;
    // The last 64 bytes are all zero with a chance of 2^-512.
    EXPECT_NE(std::vector<unsigned char>(a.end() - 64, a.end()), std::vector<unsigned char>(64, 0)) << backend.name;
  }
}

// A record file as the browser writes it, from mbedtls's primitives and the documented layout.
std::string BrowserRecord(std::string_view plainText, const SaveSettings& settings) {
  std::string salt(kSaveSaltSize, '\0'), iv(kSaveIvSize, '\0');
  EXPECT_TRUE(crypto::mbedtls::RandomBytes(reinterpret_cast<unsigned char*>(salt.data()), salt.size()));
  EXPECT_TRUE(crypto::mbedtls::RandomBytes(reinterpret_cast<unsigned char*>(iv.data()), iv.size()));
  const Key key = crypto::mbedtls::DeriveKey(settings.password, salt, settings.iterations);
  // The order is version byte, salt, IV, cipher text, tag. Only the plain text is sealed; the
  // fields before it travel in the clear because the reader needs them to derive the key.
  return Base64Encode(std::string(1, static_cast<char>(kSaveFormatVersion)) + salt + iv +
                      Sealed(kBackends[1], key, iv, plainText));
}

TEST(CryptoTest, ARecordWrittenInTheBrowserReadsNativelyAndTheOtherWayRound) {
  SaveSettings settings;
  settings.password = "qkrowtbelz";
  const nlohmann::json value = {{"coins", 120}, {"name", "Zo\xc3\xab"}, {"levels", {1, 2, 3}}};

  const DecodeResult read = DecodeSaveRecord(BrowserRecord(value.dump(), settings), settings);
  // This has to be an ASSERT, since the next line dereferences the value.
  ASSERT_EQ(read.error, DecodeError::None) << Describe(read.error);
  EXPECT_EQ(*read.value, value);
  std::string tampered = Base64Decode(BrowserRecord(value.dump(), settings)).value();
  // The last decoded byte is part of the tag. Changing it before encoding again keeps the Base64
  // valid, so the error comes from the tag check.
  tampered[tampered.size() - 1] ^= 0x04;
  EXPECT_EQ(DecodeSaveRecord(Base64Encode(tampered), settings).error, DecodeError::TagMismatch);

  // The native file opened with mbedtls alone, by the documented layout.
  const std::string envelope = Base64Decode(EncodeSaveRecord(value, settings)).value();
  // The slices taken below point into envelope, which therefore has to outlive them.
  const std::string_view view(envelope);
  const Key key = crypto::mbedtls::DeriveKey(settings.password, view.substr(1, kSaveSaltSize), settings.iterations);
  const std::string plain = Opened(kBackends[1], key, view.substr(1 + kSaveSaltSize, kSaveIvSize),
                                   view.substr(1 + kSaveSaltSize + kSaveIvSize));
  // Parsed values are compared, so the order of keys in the text plays no part.
  EXPECT_EQ(nlohmann::json::parse(plain), value);
}

}  // namespace
}  // namespace strikeline
