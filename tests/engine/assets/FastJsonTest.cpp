#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/assets/FastJson.h"

using strikeline::detail::ParseJsonFast;

namespace {
// What the quick reader makes of `text`, or "declined"; the general parser's
// document as its dump (types show: 1 and 1.0 differ), or "error".
std::string Fast(const std::string& text) {
  nlohmann::json doc;
  return ParseJsonFast(text, doc) ? doc.dump() : "declined";
}
std::string General(const std::string& text) {
  try {
    return nlohmann::json::parse(text).dump();
  } catch (const nlohmann::json::exception&) {  // a parse error, or a number out of range
    return "error";
  }
}
}  // namespace

TEST(FastJsonTest, ReadsWhatTheGeneralParserReadsOrDeclines) {
  struct Case {
    std::string text;
    bool taken;  // the quick reader must read it itself
  } cases[] = {
      {R"({"b": [1, -2, 0, -0, 2.5, -1e-3, 1E5, 123456789012345678], "a": {"x": null, "y": true, "z": false}})", true},
      {R"({"k": 1, "k": 2, "j": {"k": 3}, "j": [4]})", true},
      {R"("quote \" slash \\ \/ \b\f\n\r\t end")", true},
      {" \t\r\n[ ] ", true},
      {"{}", true},
      {R"(["caf\u00e9"])", false},
      {"[\"caf\xc3\xa9\"]", false},
      {"[1234567890123456789]", false},
      {"[18446744073709551616, -9223372036854775809]", false},
      {"[1e400]", false},
      {"[1e-400]", false},
      {"\xef\xbb\xbf{\"bom\": 1}", false},
      {std::string(300, '[') + std::string(300, ']'), false},
      {"", false},
      {"01", false},
      {"[1.]", false},
      {"[-]", false},
      {"[.5]", false},
      {"[+1]", false},
      {"[1,]", false},
      {R"({"a": 1,})", false},
      {R"({"a" 1})", false},
      {R"({a: 1})", false},
      {"[tru]", false},
      {"[nul]", false},
      {R"(["\x"])", false},
      {"[\"a\x01\"]", false},
      {R"(["open)", false},
      {"[] x", false},
      {"[1] // note", false},
      {"[NaN]", false},
      {std::string("[1,\0 2]", 7), false},
  };
  for (const Case& c : cases) {
    const std::string fast = Fast(c.text), general = General(c.text);
    if (c.taken) {
      EXPECT_EQ(fast, general) << c.text;
    }
    // Otherwise it may decline; it must never read what the general parser refuses, nor read it otherwise.
    if (fast != "declined") {
      EXPECT_EQ(fast, general) << c.text;
    }
    if (general == "error") {
      EXPECT_EQ(fast, "declined") << c.text;
    }
  }
}

TEST(FastJsonTest, EveryShippedAssetReadsAsTheGeneralParserReadsIt) {
  int taken = 0, files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(STRIKELINE_DEFAULT_ASSET_DIR)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    ++files;
    const std::string fast = Fast(text.str());
    if (fast == "declined") continue;
    ++taken;
    EXPECT_EQ(fast, General(text.str())) << entry.path();
  }
  EXPECT_GT(files, 100);
  EXPECT_GE(taken, files - 5) << "the quick reader takes nearly every asset";
}
