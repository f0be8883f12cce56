// The local data store: loads each saved record on first use (or makes it with its
// defaults when the device has none), keeps it for the rest of the run, and writes
// records to the data folder: at once when asked (Save), and in batches: every
// FrequencySaveDataTime minutes of wall-clock time, when the app goes to the
// background, and when it quits. A record whose file and backup both hold exactly
// its saved fields already is left as it is (that write would change neither).
//
// Record files are encrypted JSON named by EncodeString(class name); the password
// is the save setting (SaveSettings::Default()). A file that cannot be used is
// replaced by its backup when that is good, otherwise kept aside and the record
// starts afresh (OnInit runs again); see engine/save/SaveStore.h. Where the data
// folder is read-only (Paths::dataDirReadOnly) nothing is written, moved or restored.
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>

#include "_Core/Scripts/UserData/UserData.h"
#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "framework/core/SingletonMono.h"

namespace strikeline {
class SaveStore;
}

class LocalData : public SingletonMono<LocalData> {
  STRIKELINE_TYPE(LocalData)
 public:
  // Record files are always encrypted.
  static constexpr bool useEncode = true;
  // Period of the batch save, in minutes of wall-clock time.
  static constexpr float FrequencySaveDataTime = 5.0f;
  // When the last batch save ran (UTC); the moment LocalData was made before that.
  strikeline::WallTime LastSaveDataTime{};

  // The record of class T, loaded or made on the first call of the run. None once
  // LocalData is gone at quit (code that runs during shutdown checks for none).
  template <class T>
  static T* Get() {
    LocalData* ins = Ins();
    return ins ? ins->Load<T>() : nullptr;
  }
  // Writes that record now.
  static void Save(UserData* data);
  // Raised with the record's class name after each write of it reached the store
  // (or found it there already).
  strikeline::Event<const std::string&> onSaved;
  // Writes every loaded record now and restarts the batch period.
  void ForceSave();

  // The storage identifier of a record class name: its standard Base64
  // ("UserCurrency" -> "VXNlckN1cnJlbmN5").
  static std::string EncodeString(const std::string& id);

  // The first save of this process that did not reach the disk, as one line naming
  // the record and its file; none while every save has. Commands that ran the game
  // report it and exit 1, so a failed save is never taken for success.
  static std::optional<std::string> SaveFailure();
  static void ClearSaveFailure();

  // The records loaded so far, by class name.
  const std::map<std::string, std::unique_ptr<UserData>>& Loaded() const { return userDatas; }

  LocalData();
  ~LocalData() override;

  void Awake() override;
  void LateUpdate() override;  // the batch-save check, after all updates
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  struct RecordType {
    std::string name;
    std::unique_ptr<UserData> (*make)();
    // Throws strikeline::AssetError naming the field when `saved` is not such a record.
    void (*read)(UserData& into, const nlohmann::json& saved, const std::string& file);
  };

  template <class T>
  T* Load() {
    if (auto it = userDatas.find(T::TypeName()); it != userDatas.end()) return dynamic_cast<T*>(it->second.get());
    static const RecordType type{T::TypeName(), [] { return std::unique_ptr<UserData>(new T()); },
                                 [](UserData& into, const nlohmann::json& saved, const std::string& file) {
                                   T::ReadSaved(static_cast<T&>(into), saved, file);
                                 }};
    return dynamic_cast<T*>(LoadRecord(type));
  }
  UserData* LoadRecord(const RecordType& type);
  void _Save(UserData& data);
  // Writes the record (or finds it written already); the failure's line, "" when none.
  std::string Write(UserData& data);
  // Raises onSaved for a record saved, or logs and keeps a save's failure.
  void Reported(const std::string& name, const std::string& failure);
  void SaveAll(bool forced);
  strikeline::SaveStore& Store();

  std::map<std::string, std::unique_ptr<UserData>> userDatas;
  std::set<std::string> loading_;  // records whose load has not returned yet
  std::string reading_;            // record being read, named in the store's error lines
  std::unique_ptr<strikeline::SaveStore> store_;
  std::string locked_;                 // why the profile does not open with this password
  std::set<std::string> failedSaves_;  // records whose save failed this run (logged once)
  bool quitSaved_ = false;
};
