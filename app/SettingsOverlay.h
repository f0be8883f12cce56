// Authored settings changed for one run: a JSON file of {"PATH": value, ...},
// each PATH an asset file under the asset folder without ".json" followed by
// the field inside it, "/" between steps (a number or an element's "name" in
// an array), for example "SpinSetting/spins/Cash Wheel/premiumCost/value" or
// "GameConfig/levelConfigs/3/reward". Only fields that exist are changed. The
// run then reads its assets from a folder of links to the authored ones with
// the changed files written in (the authored files stay as they are).
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/util/TempFolder.h"

namespace strikeline::app {

struct SettingOverride {
  std::string path;
  nlohmann::ordered_json was, now;
};

class SettingsOverlay {
 public:
  // Reads `file` and applies it over the assets in `assets`. Throws
  // std::runtime_error naming the file (and the path) when it does not read, is
  // not an object, or names a file or field that does not exist.
  SettingsOverlay(const std::filesystem::path& file, const std::filesystem::path& assets);
  // The folder to read the assets from.
  const std::filesystem::path& folder() const { return folder_.path(); }
  const std::vector<SettingOverride>& overrides() const { return overrides_; }

 private:
  TempFolder folder_;
  std::vector<SettingOverride> overrides_;
};

}  // namespace strikeline::app
