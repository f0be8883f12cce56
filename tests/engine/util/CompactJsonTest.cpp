/*
 * Holds CompactJson to nlohmann's dump() without arguments, which serves as the reference for both
 * the text and the refusal. Fixed documents cover the edge values, random ones cover nesting and
 * mixtures, and the last test covers a string that cannot be written.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/util/CompactJson.h"

namespace strikeline {
namespace {

using nlohmann::json;

TEST(CompactJsonTest, WritesWhatDumpWrites) {
  // Among the edges are both integer limits, a NaN, which dump() writes as null, control
  // characters, multi-byte UTF-8, escapes inside keys, and a binary value.
  const json cases[] = {
      json(),
      json::object(),
      json::array(),
      json{{"list", {{"100000", {{"id", 100000}, {"amount", 0}, {"equip", true}}}}}, {"lastEquip", 100002}},
      json{1, -1, 0, std::numeric_limits<int64_t>::min(), std::numeric_limits<uint64_t>::max()},
      json{0.1, 1.0, -2.5e-7, 1e300, 3.0e20, std::numeric_limits<double>::quiet_NaN()},
      json{"", "plain text", "quote \" and \\ slash", "tab\tnew\nline", "\x01\x1f\x7f", "caf\xc3\xa9 \xe2\x82\xac"},
      json{{"k\"ey", {{"n\u00e9sted", json::array({json::object(), json::array(), nullptr, false})}}}},
      json::binary({1, 2, 3}),
  };
  for (const json& value : cases) EXPECT_EQ(CompactJson(value), value.dump()) << value.dump();
}

TEST(CompactJsonTest, RandomDocumentsMatchDump) {
  std::mt19937 random(7);
  std::function<json(int)> make = [&](int depth) -> json {
    // Beyond depth 3 only the five leaf cases can be drawn, which ends the recursion.
    switch (depth > 3 ? random() % 5 : random() % 7) {
      case 0:
        return static_cast<int64_t>(random()) - (1ll << 31);
      case 1:
        return random() % 2 == 0;
      case 2:
        // The character lies between 32 and 126, so quotes and backslashes that need escaping turn
        // up as well.
        return std::string(random() % 6, static_cast<char>(' ' + random() % 95));
      case 3:
        return std::ldexp(static_cast<double>(random()), static_cast<int>(random() % 80) - 40);
      case 4:
        return nullptr;
      case 5: {
        json array = json::array();
        for (int i = random() % 4; i > 0; --i) array.push_back(make(depth + 1));
        return array;
      }
      default: {
        json object = json::object();
        // A key drawn twice overwrites the earlier member, so an object may hold fewer than i
        // entries.
        for (int i = random() % 4; i > 0; --i) object[std::to_string(random() % 1000)] = make(depth + 1);
        return object;
      }
    }
  };
  for (int i = 0; i < 500; ++i) {
    const json value = make(0);
    ASSERT_EQ(CompactJson(value), value.dump());
  }
}

TEST(CompactJsonTest, InvalidUtf8IsRefusedAsDumpRefusesIt) {
  // The byte 0xff occurs nowhere in valid UTF-8, and dump() throws on it by default.
  const json value = {{"name", "bad \xff byte"}};
  EXPECT_THROW(value.dump(), json::type_error);
  EXPECT_THROW(CompactJson(value), json::type_error);
}

}  // namespace
}  // namespace strikeline
