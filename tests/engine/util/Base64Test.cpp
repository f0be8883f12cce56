/*
 * Checks Base64 text in both directions against known pairs, then by round trips, then with text
 * the decoder has to refuse. Decoding returns an optional, so malformed input gives an empty one
 * and no partial result.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/util/Base64.h"

namespace strikeline {
namespace {

TEST(Base64Test, EncodesStandardVectorsAndRecordNames) {
  const struct {
    const char* bytes;
    const char* text;
  } cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foobar", "Zm9vYmFy"},
      {"BasicUserData", "QmFzaWNVc2VyRGF0YQ=="},
      {"UserCurrency", "VXNlckN1cnJlbmN5"},
      {"UserInventory", "VXNlckludmVudG9yeQ=="},
      {"UserAchievement", "VXNlckFjaGlldmVtZW50"},
      {"UserTimer", "VXNlclRpbWVy"},
      {"UserSaveData", "VXNlclNhdmVEYXRh"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Base64Encode(c.bytes), c.text);
    EXPECT_EQ(Base64Decode(c.text), std::optional<std::string>(c.bytes));
  }
}

TEST(Base64Test, RoundTripsEveryByteValueAndUsesPlusAndSlash) {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  // The lengths 0, 85, 170 and 255 leave remainders 0, 1, 2 and 0 when divided by 3, so each form
  // of padding occurs.
  for (size_t length = 0; length <= bytes.size(); length += 85) {
    const std::string part = bytes.substr(0, length);
    EXPECT_EQ(Base64Decode(Base64Encode(part)), part);
  }
  // The 16 bits split into 62, 63 and 60, which are "+", "/" and "8".
  EXPECT_EQ(Base64Encode("\xfb\xff"), "+/8=");
}

TEST(Base64Test, SkipsWhiteSpace) { EXPECT_EQ(Base64Decode(" Zm9v\r\nYmFy\n"), std::optional<std::string>("foobar")); }

TEST(Base64Test, RejectsMalformedText) {
  // Covers missing or misplaced padding, text after the padding, a foreign character, and the "-"
  // and "_" of the URL variant, which is not accepted.
  for (const char* bad : {"Zg=", "Zg", "Z===", "====", "Zg=a", "Zm9v!A==", "Zg==Zg==", "=Zg=", "Zm-v", "Zm_v"}) {
    EXPECT_EQ(Base64Decode(bad), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace strikeline
