// A test of the saved profile: a fresh data folder per test, runs (runtimes) made
// one after another over it, the record files read back from disk, and, where a
// test needs its own configuration, a small authored catalogue in a temp asset folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "_Core/Scripts/ProfileTypes.h"
#include "_Core/Scripts/UserData/LocalData.h"
#include "engine/EngineTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/save/SaveCodec.h"
#include "engine/save/SaveSettings.h"
#include "engine/save/SaveStore.h"
#include "engine/util/AtomicFile.h"
#include "engine/util/TempFolder.h"

namespace strikeline::test {

// Ids of the small catalogue of WriteCatalogue().
inline constexpr int kSkinA = 1001, kSkinB = 1002, kFormA = 2001, kFormB = 2002, kTrailA = 3001, kTrailB = 3002;

class ProfileTest : public ::testing::Test {
 protected:
  ProfileTest() : originalAssets_(Paths::AssetDir()), originalData_(Paths::dataDirOverride()) {
    Paths::SetDataDir(data_.path());
    RegisterEngineTypes();
    RegisterProfileTypes();
  }
  ~ProfileTest() override {
    run_.reset();
    if (originalData_)
      Paths::SetDataDir(*originalData_);
    else
      Paths::ClearDataDir();
    Paths::SetAssetDir(originalAssets_);
  }

  // Ends the current run (the runtime goes away without the quit hooks) and starts a new one.
  Runtime& NewRun() {
    run_.reset();
    run_ = std::make_unique<Runtime>();
    return *run_;
  }
  Runtime& run() { return *run_; }

  const std::filesystem::path& DataDir() const { return data_.path(); }
  std::filesystem::path FileOf(const std::string& recordClass) const {
    SaveStore store(data_.path(), SaveSettings::Default(), [](const std::string&) {});
    return store.FileFor(LocalData::EncodeString(recordClass));
  }
  std::optional<std::string> FileText(const std::string& recordClass) const { return ReadFile(FileOf(recordClass)); }
  // The record as it is on disk now.
  nlohmann::json OnDisk(const std::string& recordClass) const {
    const std::optional<std::string> text = FileText(recordClass);
    if (!text) return nullptr;
    return DecodeSaveRecord(*text, SaveSettings::Default()).value.value_or(nullptr);
  }
  void WriteRaw(const std::string& recordClass, const std::string& text) const {
    std::ofstream(FileOf(recordClass), std::ios::binary) << text;
  }
  // Names of the files in the data folder that begin with `prefix`.
  std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(data_.path()))
      if (e.path().filename().string().rfind(prefix, 0) == 0) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Authored assets for this test only: resource path -> JSON.
  void WriteAsset(const std::string& path, const nlohmann::json& doc) {
    const std::filesystem::path file = assets_.path() / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << doc.dump(2);
    Paths::SetAssetDir(assets_.path());
  }
  void WriteCurrencies(const std::vector<nlohmann::json>& currencies) {
    WriteAsset("CurrencySetting", {{"type", "CurrencySetting"}, {"currencies", nlohmann::json(currencies)}});
  }
  // Two items per kind, in the order skin A, form A, trail A, skin B, form B, trail B;
  // the A items (and trail B, twice) are held at the start.
  void WriteCatalogue() {
    WriteAsset("Test/SkinA", {{"type", "Sprite"}, {"texture", "a"}, {"color", "#ff0000"}});
    WriteAsset("Test/SkinB", {{"type", "Sprite"}, {"texture", "b"}, {"color", "#00ff00"}});
    WriteAsset("Test/FormA", {{"name", "FormA"}, {"children", nlohmann::json::array({{{"name", "Model"}}})}});
    WriteAsset("Test/FormB", {{"name", "FormB"}, {"children", nlohmann::json::array({{{"name", "Model"}}})}});
    WriteAsset("Test/TrailA",
               {{"name", "TrailA"}, {"components", nlohmann::json::array({{{"type", "ParticleSystem"}}})}});
    auto item = [](int id, int type, int init, const char* attr, const char* slot, const char* value) {
      nlohmann::json a = {{"name", attr}, {"type", type == 0 ? 5 : 6}};
      if (value) a[slot] = value;
      return nlohmann::json{{"id", id},
                            {"name", "item " + std::to_string(id)},
                            {"type", type},
                            {"init", init},
                            {"price", {{"currency", "Cash"}, {"value", 100}}},
                            {"attrs", nlohmann::json::array({a})}};
    };
    WriteAsset("ItemSetting",
               {{"type", "ItemSetting"},
                {"items", nlohmann::json::array({item(kSkinA, 0, 1, "Skin", "spriteValue", "Test/SkinA"),
                                                 item(kFormA, 1, 1, "Form", "templateValue", "Test/FormA"),
                                                 item(kTrailA, 2, 1, "Trail", "templateValue", "Test/TrailA"),
                                                 item(kSkinB, 0, 0, "Skin", "spriteValue", "Test/SkinB"),
                                                 item(kFormB, 1, 0, "Form", "templateValue", "Test/FormB"),
                                                 item(kTrailB, 2, 2, "Trail", "templateValue", nullptr)})}});
    WriteCurrencies({nlohmann::json{{"id", 1}, {"name", "Cash"}, {"type", 0}, {"initValue", 30}}});
    WriteAsset("TimerSetting", {{"type", "TimerSetting"}, {"timers", nlohmann::json::array()}});
    WriteAsset("AchievementSetting", {{"type", "AchievementSetting"}, {"groups", nlohmann::json::array()}});
  }

 private:
  TempFolder data_;
  TempFolder assets_;
  std::filesystem::path originalAssets_;
  std::optional<std::filesystem::path> originalData_;
  std::unique_ptr<Runtime> run_;
};

// Whether an error line containing `part` was written.
inline bool LoggedError(const LogCapture& log, const std::string& part) {
  for (const LogLine& line : log.lines())
    if (line.level == LogLevel::Error && line.text.find(part) != std::string::npos) return true;
  return false;
}

// Counts its calls; remembers the scopes of the last one.
class CountingObserver : public IObserver {
 public:
  void OnNotify(IObservable*, const std::vector<std::string>& scopes) override {
    ++calls;
    lastScopes = scopes;
    if (onNotify) onNotify();
  }
  int calls = 0;
  std::vector<std::string> lastScopes;
  std::function<void()> onNotify;
};

}  // namespace strikeline::test
