// Every texture and sprite that the authored files name draws as itself: a
// name the renderer cannot find is drawn as a plain white (tinted) square,
// which no other test would notice.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/desktop/TextureLibrary.h"
#include "engine/assets/Resources.h"
#include "engine/core/Paths.h"

using namespace strikeline;
using namespace strikeline::desktop;

namespace {
bool EndsWith(const std::string& s, const std::string& tail) {
  // The size test comes first because the subtraction is unsigned and would wrap for a key shorter
  // than the tail.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
bool NamesSprite(const std::string& key) {
  // Case matters: "coinIcon" counts, "lexicon" does not.
  return key == "sprite" || key == "icon" || EndsWith(key, "Sprite") || EndsWith(key, "Icon");
}

bool Found(const std::string& texture) {
  // Kept for the whole process, so a name used in many files is looked up once.
  static std::map<std::string, bool> known;  // the built-in ones are drawn to be found
  auto it = known.find(texture);
  if (it == known.end()) it = known.emplace(texture, TextureExists(texture)).first;
  return it->second;
}

// Problems as "file: field \"name\" ...", one per bad name.
void Check(const nlohmann::json& node, const std::string& file, const std::string& path,
           std::vector<std::string>& problems) {
  if (node.is_array()) {
    // The index joins the path, so a problem reads like "/children/2/texture".
    for (size_t i = 0; i < node.size(); ++i) Check(node[i], file, path + "/" + std::to_string(i), problems);
    return;
  }
  // Plain values end the descent. A string directly inside an array ends here too, having no key
  // to tell what it names.
  if (!node.is_object()) return;
  for (const auto& [key, value] : node.items()) {
    const std::string at = path + "/" + key;
    // An empty string names nothing and is no problem: it falls through to the last branch, where
    // the recursive call returns at once.
    if (value.is_string() && !value.get<std::string>().empty()) {
      const std::string name = value.get<std::string>();
      if (key == "texture" && !Found(name)) problems.push_back(file + ": " + at + " texture \"" + name + "\"");
      if (NamesSprite(key)) {
        std::ifstream in(Resources::FileFor(name));
        // Parsing without exceptions turns bad JSON into a discarded value, and an unopened file
        // gives null. Neither is an object, so both are reported like an asset of another type.
        const nlohmann::json sprite = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
        if (!sprite.is_object() || sprite.value("type", "") != "Sprite")
          problems.push_back(file + ": " + at + " sprite \"" + name + "\" is no sprite asset");
      }
    } else if (key == "textures" && value.is_object()) {
      // Slot names are free here: each string value is taken as a texture name, whatever its key.
      for (const auto& [slot, texture] : value.items())
        if (texture.is_string() && !Found(texture.get<std::string>()))
          problems.push_back(file + ": " + at + "/" + slot + " texture \"" + texture.get<std::string>() + "\"");
    } else {
      Check(value, file, at, problems);
    }
  }
}
}  // namespace

TEST(TextureNames, EveryAuthoredTextureAndSpriteExists) {
  std::vector<std::string> problems;
  size_t files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Paths::AssetDir())) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    // Also parsed without exceptions, so that the assertion below can say which file is broken.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    const std::string file = std::filesystem::relative(entry.path(), Paths::AssetDir()).string();
    ASSERT_FALSE(json.is_discarded()) << file << " is not valid JSON";
    Check(json, file, "", problems);
    ++files;
  }
  // A wrong or nearly empty folder would otherwise pass, as no files give no problems.
  EXPECT_GT(files, 50u) << "the asset folder " << Paths::AssetDir();
  std::string all;
  // Bad names are gathered over all files, so one run lists them all.
  for (const auto& p : problems) all += "\n  " + p;
  EXPECT_TRUE(problems.empty()) << "names the renderer would draw white:" << all;
}

TEST(TextureNames, ImageFilesAndBuiltInsAreFoundAndUnsafeOrUnknownNamesAreNot) {
  struct Case {
    const char* name;
    bool found;
  } cases[] = {
      {"UI/Coin", true},       {"lane", true}, {"white", true}, {"coin", false}, {"../Textures/UI/Coin", false},
      {"UI/NoSuchIcon", false}};
  // Names are matched with their folder: "UI/Coin" is found but "coin" is not, and a name climbing
  // out through ".." is refused even though it ends in "UI/Coin".
  for (const Case& c : cases) EXPECT_EQ(TextureExists(c.name), c.found) << c.name;
}
