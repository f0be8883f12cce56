/*
 * Validates the game's level configuration and the map each entry names, collecting problems
 * instead of stopping at the first. One Checker does a whole run: it reads the swing's sweep from
 * the game scene, parses the configuration, then takes each entry through its numbers, its map and
 * its pay. The level numbers gathered on the way feed the closing checks for gaps and the fake
 * level start, so those must come last. An unreadable configuration or an empty level list ends
 * the run early, while a broken entry does not keep the next from being checked.
 */
#include "LevelValidator.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "LevelDesignRules.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Paths.h"
#include "engine/core/ReadContext.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/Bowling.h"
#include "gameplay/Diamond.h"
#include "gameplay/ReleaseZone.h"
#include "gameplay/SpeedUpZone.h"
#include "gameplay/StartPoint.h"
#include "gameplay/TapZone.h"
#if STRIKELINE_HAS_DESKTOP
#include "app/desktop/ProceduralTextures.h"
#endif

namespace strikeline::app {

namespace {

namespace fs = std::filesystem;

const std::string kConfigFile = "GameConfig.json";

// The swing control's sweep as the game scene authors it (the control's
// defaults when the scene does not say).
SwingSweep SceneSweep() {
  SwingSweep sweep;
  std::ifstream in(Resources::FileFor("Scenes/Game"));
  // Parsing with exceptions off turns a missing or malformed scene into a discarded value, which
  // is neither object nor array; the search then finds nothing and the defaults stay.
  const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
  // Searches the whole tree, as the control may sit at any depth. It is a std::function because a
  // lambda cannot name itself to recurse.
  std::function<void(const nlohmann::json&)> find = [&](const nlohmann::json& j) {
    if (j.is_object()) {
      if (j.value("type", "") == "SwingController") {
        auto range = [&](const char* key, Range& r) {
          // Only an array of exactly two numbers replaces a range; anything else leaves the value
          // already there.
          if (j.contains(key) && j[key].is_array() && j[key].size() == 2 && j[key][0].is_number() &&
              j[key][1].is_number())
            r = {j[key][0].get<float>(), j[key][1].get<float>()};
        };
        range("swingRange", sweep.swing);
        range("safeRange", sweep.safe);
      }
      for (const auto& [key, value] : j.items()) find(value);
    } else if (j.is_array()) {
      for (const auto& value : j) find(value);
    }
  };
  find(scene);
  return sweep;
}

// Gathers the state of one validation. Run has to set `sweep_` before any map is checked, because
// CheckMap passes it to the swing rule.
class Checker {
 public:
  LevelCheck result;
  SwingSweep sweep_;

  void Problem(const std::string& file, const std::string& field, const std::string& what) {
    result.problems.push_back({file, field, what});
  }

  // A template path loads; the error names the file and JSON path that broke.
  GameObject* LoadTemplate(const std::string& path, const std::string& file, const std::string& field) {
    // Returns null only after noting a problem, so callers can simply skip what they cannot check.
    try {
      Object* o = Resources::LoadOrThrow(path);
      auto* g = dynamic_cast<GameObject*>(o);
      if (!g) Problem(file, field, "\"" + path + "\" is not an object template");
      return g;
    } catch (const AssetError& e) {
      // Decides where the blame goes. For "Levels/Level3", a failure of Levels/Level3.json as a
      // whole is put on the field that names it, and a failure at a JSON path inside it on that
      // file and path. A failure in another file is noted as a reference from Levels/Level3.json,
      // with the ".json" ending cut off the other file's name.
      const std::string own = path + ".json";
      if (e.file == own && e.jsonPath.empty())
        Problem(file, field, "\"" + path + "\" does not load: " + e.problem);
      else if (e.file == own)
        Problem(own, e.jsonPath, e.problem);
      else  // something the template refers to
        Problem(own, "reference to " + e.file.substr(0, e.file.size() - 5),
                e.file + (e.jsonPath.empty() ? "" : " at " + e.jsonPath) + ": " + e.problem);
    } catch (const std::exception& e) {
      Problem(file, field, "\"" + path + "\" does not load: " + e.what());
    }
    return nullptr;
  }

  static bool TextureLoads(const std::string& name) {
    // No texture is a valid choice, not a missing one.
    if (name.empty()) return true;
    std::error_code ec;
    // The error-code form makes a file system error count as "not found" instead of throwing out
    // of the check.
    if (fs::is_regular_file(Paths::AssetDir() / "Textures" / (name + ".png"), ec)) return true;
#if STRIKELINE_HAS_DESKTOP
    if (desktop::MakeProceduralTexture(name)) return true;
#endif
    return false;
  }

  // The mean colour of a built-in texture; white for none or one read from a file.
  static Color TextureMean(const std::string& name) {
#if STRIKELINE_HAS_DESKTOP
    // A texture that is not built in falls through to white, even when a PNG of that name exists.
    if (const auto pixels = name.empty() ? std::nullopt : desktop::MakeProceduralTexture(name);
        pixels && !pixels->rgba.empty()) {
      double sum[3] = {0, 0, 0};
      // Steps over whole RGBA pixels and skips alpha; the `i + 3` bound keeps an incomplete last
      // pixel from being read past the end.
      for (size_t i = 0; i + 3 < pixels->rgba.size(); i += 4)
        for (int k = 0; k < 3; ++k) sum[k] += pixels->rgba[i + k];
      // Dividing by the pixel count times 255 brings the mean to 0..1: two pixels with red 255 and
      // 0 give 255 / 510 = 0.5.
      const double n = static_cast<double>(pixels->rgba.size() / 4) * 255.0;
      return {static_cast<float>(sum[0] / n), static_cast<float>(sum[1] / n), static_cast<float>(sum[2] / n), 1};
    }
#endif
    (void)name;
    // White is neutral, since the contrast rule multiplies the material's colour by this value.
    return {1, 1, 1, 1};
  }

  template <class T>
  static std::vector<T*> All(GameObject& root) {
    return root.GetComponentsInChildren<T>(true);
  }

  // A wrong count of zones does not end the check, so one pass shows all of a map's problems.
  // Later steps therefore cannot assume that a zone exists.
  void CheckMap(GameObject& map, const std::string& file) {
    const auto starts = All<StartPoint>(map);
    const auto taps = All<TapZone>(map);
    const auto releases = All<ReleaseZone>(map);
    const auto speedUps = All<SpeedUpZone>(map);
    auto exactlyOne = [&](size_t n, const char* what) {
      if (n != 1) Problem(file, what, "expected exactly one " + std::string(what) + ", found " + std::to_string(n));
    };
    exactlyOne(starts.size(), "StartPoint");
    exactlyOne(taps.size(), "TapZone");
    exactlyOne(releases.size(), "ReleaseZone");
    exactlyOne(speedUps.size(), "SpeedUpZone");
    // With several zones of a kind the first is compared; with none the count above has already
    // been reported.
    if (!taps.empty() && !releases.empty()) {
      const float tapZ = taps.front()->transform().position().z;
      const float releaseZ = releases.front()->transform().position().z;
      // A tolerance rather than equality, because a tiny gap would blow up the launch scale just
      // as a zero one would.
      if (std::fabs(tapZ - releaseZ) < 1e-4f)
        Problem(file, "ReleaseZone",
                "lies at the tap zone's z (" + std::to_string(tapZ) + "): the launch scale divides by the gap");
    }
    if (All<Bowling>(map).empty()) Problem(file, "Bowling", "the map has no pins");
    for (MeshRenderer* r : All<MeshRenderer>(map)) {
      const std::string texture = r->material.mainTexture();
      if (!TextureLoads(texture))
        Problem(file, r->gameObject().name() + ".material.texture",
                "texture \"" + texture + "\" loads neither from Textures/" + texture + ".png nor as a built-in one");
    }
    for (AudioSource* a : All<AudioSource>(map))
      if (!a->clip) Problem(file, a->gameObject().name() + ".clip", "the sound source has no clip");
    // Adds the map's file name, which the design rules do not know, to each problem they report.
    const DesignProblem design = [&](const std::string& field, const std::string& what) { Problem(file, field, what); };
    CheckSwingReach(map, sweep_, design);
    CheckPickupsClearOfPins(map, design);
    CheckPinContrast(map, TextureMean, design);
  }

  void Run() {
    sweep_ = SceneSweep();
    const std::optional<nlohmann::json> config = ReadConfig();
    if (!config) return;
    CheckCharacter(*config);
    // The key is tested first because indexing a const JSON object with an absent key is
    // undefined. The pointer avoids a copy and stays valid as long as `config` lives.
    const nlohmann::json* list = config->contains("levelConfigs") ? &(*config)["levelConfigs"] : nullptr;
    if (!list || !list->is_array() || list->empty())
      return Problem(kConfigFile, "levelConfigs", "expected a list of at least one level");
    // Every entry has to be visited before the two checks below, which rely on `seen_` and
    // `largest_` being complete.
    for (size_t i = 0; i < list->size(); ++i) CheckLevel((*list)[i], i);
    CheckNoGaps();
    CheckFakeLevelStart(*config);
  }

 private:
  std::map<int, size_t> seen_;  // level number -> first index in levelConfigs
  int largest_ = 0;             // the largest level number read

  // The configuration as an object, or none (its problem noted).
  std::optional<nlohmann::json> ReadConfig() {
    std::ifstream in(Resources::FileFor("GameConfig"));
    std::string problem;
    nlohmann::json config;
    // A missing file is told apart from bad JSON here, as parsing an unopened stream would only
    // give a misleading syntax error.
    if (!in) {
      problem = "missing: no such asset file";
    } else {
      try {
        config = nlohmann::json::parse(in);
        if (!config.is_object()) problem = "expected an object";
      } catch (const nlohmann::json::parse_error& e) {
        problem = std::string("not valid JSON (") + e.what() + ")";
      }
    }
    if (problem.empty()) return config;
    Problem(kConfigFile, "/", problem);
    return std::nullopt;
  }

  void CheckCharacter(const nlohmann::json& config) {
    if (!config.contains("mainCharacter") || !config["mainCharacter"].is_string())
      Problem(kConfigFile, "mainCharacter", "expected the character template's path");
    else
      LoadTemplate(config["mainCharacter"].get<std::string>(), kConfigFile, "mainCharacter");
  }

  // Entry `i` of levelConfigs: its numbers, then its map and what the map lets it pay.
  void CheckLevel(const nlohmann::json& entry, size_t i) {
    const std::string at = "levelConfigs[" + std::to_string(i) + "]";
    // Counted before anything can fail, so the total is the number of entries, broken ones
    // included.
    ++result.levels;
    if (!entry.is_object()) return Problem(kConfigFile, at, "expected a level object");
    // Bad numbers do not stop the entry: its map is still loaded and checked.
    CheckNumbers(entry, at, i);
    if (!entry.contains("mapTemplate") || !entry["mapTemplate"].is_string())
      return Problem(kConfigFile, at + ".mapTemplate", "expected the level map's template path");
    const std::string map = entry["mapTemplate"].get<std::string>();
    GameObject* root = LoadTemplate(map, kConfigFile, at + ".mapTemplate");
    // The pay check needs the map's pickups, so it is skipped along with the map check when the
    // template does not load.
    if (!root) return;
    CheckMap(*root, map + ".json");
    CheckPays(entry, at, *root);
  }

  // The entry's whole number `key`: `fallback` when absent and not required,
  // none (its problem noted) when it is missing or not whole.
  std::optional<int> Whole(const nlohmann::json& entry, const std::string& at, const char* key, int fallback,
                           bool required) {
    if (!entry.contains(key)) {
      if (required) Problem(kConfigFile, at + "." + key, "missing");
      return required ? std::nullopt : std::optional<int>(fallback);
    }
    const nlohmann::json& v = entry[key];
    // Goes by how the number is written: 3 is accepted, while 3.0 is parsed as a floating-point
    // value and refused.
    if (!v.is_number_integer()) {
      Problem(kConfigFile, at + "." + key, "expected a whole number, found " + v.dump());
      return std::nullopt;
    }
    return v.get<int>();
  }

  void CheckNumbers(const nlohmann::json& entry, const std::string& at, size_t i) {
    if (const auto level = Whole(entry, at, "level", 0, true)) {
      // A number below 1 is reported but kept out of `seen_`, so it can never be named as a
      // duplicate.
      if (*level < 1) {
        Problem(kConfigFile, at + ".level", "expected 1 or more, found " + std::to_string(*level));
      } else if (auto [it, fresh] = seen_.emplace(*level, i); !fresh) {
        Problem(kConfigFile, at + ".level",
                "level " + std::to_string(*level) + " is also levelConfigs[" + std::to_string(it->second) + "]");
      }
      // Starts at 0, so a level below 1 leaves it unchanged, and so does a duplicate.
      largest_ = std::max(largest_, *level);
    }
    // The value is tested only if there is one; a missing or fractional reward already has its
    // problem from Whole.
    if (const auto reward = Whole(entry, at, "reward", 0, true); reward && *reward <= 0)
      Problem(kConfigFile, at + ".reward", "expected a positive reward, found " + std::to_string(*reward));
    if (const auto turns = Whole(entry, at, "maxTurn", 4, false); turns && *turns <= 0)
      Problem(kConfigFile, at + ".maxTurn", "expected a positive number of turns, found " + std::to_string(*turns));
    for (const char* key : {"twoStarTurn", "threeStarTurn", "oneStarTurn"})
      if (const auto t = Whole(entry, at, key, 0, false); t && *t < 0)
        Problem(kConfigFile, at + "." + key, "expected 0 or more, found " + std::to_string(*t));
  }

  // What the level pays against the pickups its map holds.
  void CheckPays(const nlohmann::json& entry, const std::string& at, GameObject& map) {
    // Keys that are absent or not numbers keep LevelPay's defaults, so the rule can be applied to
    // an incomplete entry.
    LevelPay pay;
    auto number = [&](const char* key, auto& into) {
      // Converts to the type of the field filled in, so a fraction given for a whole-number field
      // loses its decimals here; CheckNumbers has reported it by then.
      if (entry.contains(key) && entry[key].is_number()) into = entry[key].get<std::decay_t<decltype(into)>>();
    };
    number("reward", pay.reward);
    number("maxTurn", pay.maxTurn);
    number("threeStarTurn", pay.threeStarTurn);
    number("twoStarTurn", pay.twoStarTurn);
    number("twoStarRewardPercent", pay.twoStarRewardPercent);
    number("oneStarRewardPercent", pay.oneStarRewardPercent);
    if (const std::string why = MissingOnPurposePays(pay, static_cast<int>(All<Diamond>(map).size())); !why.empty())
      Problem(kConfigFile, at + ".threeStarTurn", why);
  }

  void CheckNoGaps() {
    // Stops below `largest_`, which is itself a level that was read. Levels 1, 2 and 4 give one
    // problem, for 3.
    for (int n = 1; n < largest_; ++n)
      if (!seen_.count(n))
        Problem(kConfigFile, "levelConfigs",
                "level " + std::to_string(n) + " is missing (levels run 1 to " + std::to_string(largest_) +
                    " without gaps)");
  }

  void CheckFakeLevelStart(const nlohmann::json& config) {
    if (!config.contains("fakeLevelStartAt") || !config["fakeLevelStartAt"].is_number_integer())
      return Problem(kConfigFile, "fakeLevelStartAt", "expected a whole number from 1 to the largest level");
    const int start = config["fakeLevelStartAt"].get<int>();
    // With 12 as the largest level, 0 and 13 are both reported. If no valid level was read,
    // `largest_` is 0 and every start is outside.
    if (start < 1 || start > largest_)
      Problem(kConfigFile, "fakeLevelStartAt",
              std::to_string(start) + " is outside 1 to " + std::to_string(largest_) + ", the configured levels");
  }
};

}  // namespace

// Each call uses a new Checker, so no problems or level numbers carry over from an earlier
// validation.
LevelCheck ValidateLevels() {
  Checker c;
  c.Run();
  return c.result;
}

}  // namespace strikeline::app
