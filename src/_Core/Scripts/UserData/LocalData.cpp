#include "_Core/Scripts/UserData/LocalData.h"

#include <chrono>
#include <utility>
#include <vector>

#include "_Core/Scripts/UserData/ProfileTools.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/ReadContext.h"
#include "engine/save/SaveSettings.h"
#include "engine/save/SaveStore.h"
#include "engine/util/Base64.h"

using strikeline::Log;

std::string LocalData::EncodeString(const std::string& id) { return strikeline::Base64Encode(id); }

LocalData::LocalData() = default;
LocalData::~LocalData() = default;

void LocalData::Awake() {
  // Starts the batch period now; a default time would lie far in the past and make the first
  // LateUpdate save at once.
  LastSaveDataTime = strikeline::Clock::UtcNow();
  Store();
}

namespace {
std::optional<std::string>& FirstSaveFailure() {
  static std::optional<std::string> failure;
  return failure;
}

}  // namespace

std::optional<std::string> LocalData::SaveFailure() { return FirstSaveFailure(); }
void LocalData::ClearSaveFailure() { FirstSaveFailure().reset(); }

strikeline::SaveStore& LocalData::Store() {
  if (!store_) {
    // A profile that does not open with this password, or holds a record file this
    // user may not read, is left exactly as it is: moving its records aside would
    // look to the player like lost progress.
    if (std::optional<std::string> refusal =
            ProfileRefusal(strikeline::Paths::DataDir(), strikeline::SaveSettings::Default())) {
      locked_ = *refusal;
      Log::Error("LocalData: " + *refusal + "; this run reads and writes no record");
    }
    store_ = std::make_unique<strikeline::SaveStore>(
        strikeline::Paths::DataDir(), strikeline::SaveSettings::Default(),
        [this](const std::string& line) {
          Log::Error("LocalData: " + (reading_.empty() ? std::string() : reading_ + ": ") + line);
        },
        strikeline::Paths::dataDirReadOnly());
  }
  return *store_;
}

UserData* LocalData::LoadRecord(const RecordType& type) {
  if (auto it = userDatas.find(type.name); it != userDatas.end()) return it->second.get();
  if (loading_.count(type.name)) {
    // A hook of the record asked for the record itself; there is nothing to return yet.
    Log::Error("LocalData: " + type.name + " was asked for while it was being loaded");
    return nullptr;
  }
  loading_.insert(type.name);
  struct LoadingMark {
    std::set<std::string>& set;
    const std::string& name;
    ~LoadingMark() { set.erase(name); }
  } mark{loading_, type.name};

  const std::string id = EncodeString(type.name);
  const std::string file = id + " (" + type.name + ")";
  std::unique_ptr<UserData> record;
  bool afresh = true;
  const std::string outer = reading_;
  reading_ = type.name;
  // A locked profile gives defaults in memory only (_Save refuses them).
  if (Store(); locked_.empty()) try {
      const strikeline::LoadResult result = Store().Load(id, [&](const nlohmann::json& saved) {
        std::unique_ptr<UserData> candidate = type.make();
        try {
          type.read(*candidate, saved, file);
        } catch (const strikeline::AssetError& e) {
          Log::Error(std::string("LocalData: ") + e.what());
          throw;
        }
        record = std::move(candidate);
        return true;
      });
      afresh = result.status == strikeline::LoadStatus::Missing || result.status == strikeline::LoadStatus::Fresh;
    } catch (const std::exception& e) {
      // The file is there but cannot be read at all; it stays as it is (the store
      // never overwrites a file it cannot keep) and the run goes on with defaults.
      Log::Error("LocalData: " + type.name + ": " + e.what() + "; starting afresh");
    }
  reading_ = outer;

  if (afresh || !record) {
    record = type.make();
    record->OnInit();
    _Save(*record);
  }
  record->OnLoad();
  UserData* loaded = record.get();
  userDatas.emplace(type.name, std::move(record));
  return loaded;
}

void LocalData::Save(UserData* data) {
  if (data == nullptr) return;
  if (LocalData* ins = Ins()) ins->_Save(*data);
}

void LocalData::_Save(UserData& data) {
  if (strikeline::Paths::dataDirReadOnly()) return;  // a listing run leaves the profile exactly as it found it
  Reported(data.RecordName(), Write(data));
}

std::string LocalData::Write(UserData& data) {
  const std::string name = data.RecordName();
  const nlohmann::json fields = data.SavedFields();
  try {
    if (Store(); !locked_.empty()) return "cannot save " + name + ": " + locked_;
    // A record its file and backup both hold already needs no write (each
    // durable write costs a few file system round trips).
    if (!Store().Holds(EncodeString(name), fields)) Store().Write(EncodeString(name), fields);
  } catch (const std::exception& e) {
    return "cannot save " + name + " (file " + Store().FileFor(EncodeString(name)).string() + "): " + e.what();
  }
  return "";
}

void LocalData::Reported(const std::string& name, const std::string& failure) {
  if (failure.empty()) {
    onSaved.Invoke(name);
    return;
  }
  // Each record's failure is logged once a run; the first of the process is kept
  // for the command that ran it to report.
  if (!FirstSaveFailure()) FirstSaveFailure() = failure;
  if (failedSaves_.insert(name).second) Log::Error("LocalData: " + failure);
}

void LocalData::SaveAll(bool forced) {
  if (strikeline::Paths::dataDirReadOnly()) return;
  // One batch: the folder is flushed once for all the records, and each counts as
  // saved only once that flush is done.
  std::vector<std::pair<std::string, std::string>> outcomes;  // record, failure
  Store().BeginBatch();
  for (auto& [name, data] : userDatas)
    if (forced || data->dirty) outcomes.emplace_back(data->RecordName(), Write(*data));
  try {
    Store().CommitBatch();
  } catch (const std::exception& e) {
    for (auto& [name, failure] : outcomes)
      if (failure.empty()) failure = "cannot save " + name + ": " + e.what();
  }
  for (const auto& [name, failure] : outcomes) Reported(name, failure);
}

void LocalData::ForceSave() {
  SaveAll(true);
  LastSaveDataTime = strikeline::Clock::UtcNow();
}

void LocalData::LateUpdate() {
  const strikeline::WallTime now = strikeline::Clock::UtcNow();
  const double minutes = std::chrono::duration<double, std::ratio<60>>(now - LastSaveDataTime).count();
  // Strictly greater: at exactly 5 minutes nothing happens, and the first later frame saves the
  // dirty records.
  if (minutes > FrequencySaveDataTime) {
    SaveAll(false);
    LastSaveDataTime = now;
  }
}

void LocalData::OnApplicationPause(bool paused) {
  if (!paused) return;
  SaveAll(false);
  LastSaveDataTime = strikeline::Clock::UtcNow();
}

void LocalData::OnApplicationQuit() {
  SaveAll(true);
  // Keeps OnDestroy from writing everything a second time after a normal quit.
  quitSaved_ = true;
}

void LocalData::OnDestroy() {
  // A run that ends without the quit hooks (the runtime simply going away) still
  // keeps what the player did.
  if (!quitSaved_) SaveAll(true);
  quitSaved_ = true;
  SingletonMono<LocalData>::OnDestroy();
}
