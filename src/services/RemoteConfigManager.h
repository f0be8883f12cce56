// The small remote configuration: whether an update is forced and which
// version is the latest. The last fetched values are kept in the stored
// preferences, so a run without network starts from them; the running version
// is checked against them after every fetch.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "framework/core/SingletonMono.h"
#include "sdk/firebase/FirebaseRemoteConfig.h"

class RemoteConfigManager : public SingletonMono<RemoteConfigManager> {
  STRIKELINE_TYPE(RemoteConfigManager)
 public:
  struct REMOTE_DEFINES {
    static inline const std::string FORCE_UPDATE = "force_update";
    static inline const std::string LATEST_VERSION = "latest_version";
    static const std::map<std::string, std::string>& DEFAULT_VALUE();
  };
  using RemoteValue = std::variant<int64_t, double, bool, std::string>;
  using FetchTask = strikeline::sdk::firebase::Task<strikeline::sdk::firebase::FetchOutcome>;

  static constexpr int kCacheExpirationHours = 12;

  bool isFirebaseInitialized = false;
  bool isFirebaseFetched = false;

  // Registers the defaults (the stored values where there are some) with the service.
  void InitializeFirebase();
  FetchTask FetchDataAsync();
  // The stored value of the key if one is stored, else the built-in default.
  std::string GetFirebaseConfig(const std::string& key);
  // int64 for "long", double for "double", bool for "bool", else the text.
  RemoteValue GetDataByKey(const std::string& key, const std::string& type);
  void SetFirebaseConfigToLocal(const std::string& key, const std::string& value);
  void SaveFirebaseConfigToLocal();
  void ValidateForceUpdate();

  void Awake() override;

 private:
  void FetchComplete(const FetchTask& task);
};
