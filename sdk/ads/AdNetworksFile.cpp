/*
 * Builds the ad networks' settings by laying a JSON file over built-in defaults.
 * LoadAdNetworksSettings starts from Defaults(), and Reader then replaces just the fields the file
 * has, taking each current value as the fallback. A present field of the wrong kind or range
 * throws AdSettingsError, so the caller gets complete settings or an exception, not a half-read
 * result. The top level is checked first, then the networks one by one, then the seed.
 */
#include "sdk/ads/AdNetworksFile.h"

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>

#include "engine/core/Paths.h"

namespace strikeline::sdk::ads {
namespace {

using nlohmann::json;

// Carries the file's name so that a message reads "file: field: what", such as "AdNetworks.json:
// ADMOB.fill: expected a number from 0 to 1".
struct Reader {
  std::string file;
  [[noreturn]] void Fail(const std::string& field, const std::string& what) const {
    throw AdSettingsError(file + ": " + field + ": " + what);
  }
  double Rate(const json& node, const std::string& key, const std::string& path, double fallback) const {
    if (!node.contains(key)) return fallback;
    const json& v = node[key];
    // The kind is tested before the value is read, since get<double>() on a text would throw the
    // JSON library's own error instead of an AdSettingsError. Both 0 and 1 pass.
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0 || v.get<double>() > 1)
      Fail(path + "." + key, "expected a number from 0 to 1");
    return v.get<double>();
  }
  double Seconds(const json& node, const std::string& key, const std::string& path, double fallback) const {
    if (!node.contains(key)) return fallback;
    const json& v = node[key];
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0 || v.get<double>() > 3600)
      Fail(path + "." + key, "expected seconds from 0 to 3600");
    return v.get<double>();
  }
  // A list in the file replaces the fallback list whole rather than adding to it. For APPLOVIN,
  // whose built-in interstitial weighs 800, "inter": ["x", {"placement": "y", "value": 5}] gives x
  // with 800 and y with 5.
  std::vector<AdUnit> Units(const json& node, const std::string& key, const std::string& path,
                            std::vector<AdUnit> fallback) const {
    if (!node.contains(key)) return fallback;
    const json& v = node[key];
    const std::string where = path + "." + key;
    if (!v.is_array() || v.empty()) Fail(where, "expected a list of at least one ad unit");
    std::vector<AdUnit> out;
    // A unit given without a weight keeps the weight of the built-in first unit.
    const int defaultValue = fallback.empty() ? 0 : fallback.front().value;
    for (size_t i = 0; i < v.size(); ++i) {
      const json& u = v[i];
      const std::string at = where + "[" + std::to_string(i) + "]";
      AdUnit unit{"", defaultValue};
      if (u.is_string()) {
        unit.placement = u.get<std::string>();
      } else if (u.is_object() && u.contains("placement") && u["placement"].is_string()) {
        unit.placement = u["placement"].get<std::string>();
        if (u.contains("value")) {
          // Both ends pass: 1000000 and -1000000 are taken, 1000001 is refused, and so is 5.0,
          // which JSON reads as a real number.
          if (!u["value"].is_number_integer() || std::abs(u["value"].get<long long>()) > 1000000)
            Fail(at + ".value", "expected a whole number");
          unit.value = u["value"].get<int>();
        }
      } else {
        Fail(at, "expected an ad unit text or {\"placement\": text, \"value\": number}");
      }
      out.push_back(unit);
    }
    return out;
  }
  // A key the file does not know is an error, so a misspelt setting does not pass as a default.
  void OnlyKnownKeys(const json& node, const std::string& path, std::initializer_list<const char*> known) const {
    // Needs an object, since asking the iterator of a list for its key throws. Both callers check
    // that first.
    for (auto it = node.begin(); it != node.end(); ++it) {
      bool found = false;
      std::string list;
      for (const char* k : known) {
        found = found || it.key() == k;
        list += (list.empty() ? "" : ", ") + std::string(k);
      }
      if (!found) Fail(path.empty() ? it.key() : path + "." + it.key(), "not a setting here (" + list + ")");
    }
  }
  void Network(const json& root, const std::string& name, const std::string& keyField, NetworkSettings& out) const {
    if (!root.contains(name)) return;
    const json& n = root[name];
    if (!n.is_object()) Fail(name, "expected an object");
    // The identifier's key differs by network, so "sdkKey" under ADMOB is refused although
    // APPLOVIN takes it.
    OnlyKnownKeys(n, name,
                  {keyField.c_str(), "inter", "rewarded", "banner", "native", "fill", "latency", "loadFailure",
                   "showFailure", "adSeconds", "grantsReward"});
    // A reference into out, so the lines below read the default as fallback and write the result
    // to the same place.
    NetworkBehaviour& b = out.behaviour;
    b.fill = Rate(n, "fill", name, b.fill);
    b.latency = Seconds(n, "latency", name, b.latency);
    b.loadFailure = Rate(n, "loadFailure", name, b.loadFailure);
    b.showFailure = Rate(n, "showFailure", name, b.showFailure);
    b.adSeconds = Seconds(n, "adSeconds", name, b.adSeconds);
    if (n.contains("grantsReward")) {
      if (!n["grantsReward"].is_boolean()) Fail(name + ".grantsReward", "expected true or false");
      b.grantsReward = n["grantsReward"].get<bool>();
    }
    if (n.contains(keyField)) {
      if (!n[keyField].is_string()) Fail(name + "." + keyField, "expected a text");
      out.appKey = n[keyField].get<std::string>();
    }
    out.inter = Units(n, "inter", name, out.inter);
    out.rewarded = Units(n, "rewarded", name, out.rewarded);
    out.banner = Units(n, "banner", name, out.banner);
    out.native = Units(n, "native", name, out.native);
  }
};

}  // namespace

AdNetworksSettings AdNetworksSettings::Defaults() {
  AdNetworksSettings s;
  // The networks' public test identifiers: they never serve a paid ad.
  s.admob.appKey = "ca-app-pub-3940256099942544~3347511713";
  s.admob.inter = {{"ca-app-pub-3940256099942544/1033173712", 0}};
  s.admob.rewarded = {{"ca-app-pub-3940256099942544/5224354917", 0}};
  s.admob.banner = {{"ca-app-pub-3940256099942544/6300978111", 0}};
  s.admob.native = {{"ca-app-pub-3940256099942544/2247696110", 0}};
  s.applovin.appKey = "strikeline-test-sdk-key-0123456789-abcdefghijklmnopqrstuvwxyz-ABCDEFGHIJKLMNOPQRSTUVWX";
  s.applovin.inter = {{"a1b2c3d4e5f60718", 800}};
  s.applovin.rewarded = {{"b2c3d4e5f6071829", 800}};
  s.applovin.banner = {{"c3d4e5f60718293a", 900}};
  // APPLOVIN has no native units here and UNITY neither banner nor native; those lists stay empty
  // unless the file fills them, and units given there without a weight get 0.
  s.unity.appKey = "1234567";
  s.unity.inter = {{"video", 0}};
  s.unity.rewarded = {{"rewardedVideo", 0}};
  // The other behaviour fields keep the initial values of NetworkBehaviour.
  s.admob.behaviour.latency = 0.6;
  s.applovin.behaviour.latency = 0.8;
  s.unity.behaviour.latency = 0.4;
  return s;
}

AdNetworksSettings LoadAdNetworksSettings(const std::filesystem::path& file) {
  AdNetworksSettings s = AdNetworksSettings::Defaults();
  std::ifstream in(file);
  // Covers a file that exists but cannot be opened too; an empty file does open and fails as
  // invalid JSON.
  if (!in) return s;
  Reader r{file.string()};
  json root;
  try {
    root = json::parse(in);
  } catch (const json::parse_error& e) {
    throw AdSettingsError(file.string() + ": not valid JSON (" + e.what() + ")");
  }
  if (!root.is_object()) r.Fail("(top)", "expected an object");
  r.OnlyKnownKeys(root, "", {"seed", "ADMOB", "APPLOVIN", "UNITY"});
  r.Network(root, "ADMOB", "appId", s.admob);
  r.Network(root, "APPLOVIN", "sdkKey", s.applovin);
  r.Network(root, "UNITY", "gameId", s.unity);
  if (root.contains("seed")) {
    // Both -1 and 1.0 are refused: the parser marks just whole numbers without a minus sign as
    // unsigned.
    if (!root["seed"].is_number_unsigned()) r.Fail("seed", "expected a whole number of 0 or more");
    s.seed = root["seed"].get<uint64_t>();
  }
  return s;
}

std::filesystem::path AdNetworksFilePath() { return Paths::AssetDir() / "AdNetworks.json"; }

}  // namespace strikeline::sdk::ads
