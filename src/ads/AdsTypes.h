// The ad vocabulary, nested in AdsManager (AdsManager::AdsType::BANNER) by
// inheritance, and the records of its priority lists.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"

struct AdsEnums {
  enum class AdsType { BANNER = 0, INTER = 1, REWARDED = 2, NATIVE = 3 };
  enum class AdsNetwork { APPLOVIN = 0, UNITY = 1, IRONSRC = 2, ADMOB = 3, NONE = 4 };
  enum class AdError { SHOW_FAIL = 0, NO_INTERNET = 1, SKIP_AD = 2, NO_FILL = 3, NONE = 4 };
  enum class AdsRewardType { TYPE_1 = 0, TYPE_2 = 1, TYPE_3 = 2, NONE = 3 };
  enum class AdsDisplayBannerPosition { BOTTOM = 0, TOP = 1 };
  enum class AdsDisplayLoadStatus { NOT_READY = 0, LOADING = 1, READY = 2 };

  static const char* Name(AdsType v);
  static const char* Name(AdsNetwork v);
  static const char* Name(AdError v);
};

// The base weight and recent-show penalty of one network for one ad type.
class AdsNetworkObj {
 public:
  AdsNetworkObj(AdsEnums::AdsNetwork network, int value, strikeline::WallTime lastShown = strikeline::WallTime::min(),
                int extraWeight = 0)
      : adsNetwork(network), value(value), lastShown(lastShown), extraWeight(extraWeight) {}
  AdsEnums::AdsNetwork adsNetwork;
  int value;
  strikeline::WallTime lastShown;
  int extraWeight;
  std::string ToString() const;
};

class AdsPlacementObj {
 public:
  AdsPlacementObj(std::string placement = "", int value = 0) : placement(std::move(placement)), value(value) {}
  std::string placement;
  int value;
  std::string ToString() const;
};

// One network's ad of one type, as the priority lists hold it.
class AdsDisplayObj {
 public:
  AdsDisplayObj(std::shared_ptr<AdsNetworkObj> network, std::vector<AdsPlacementObj> placements, int placementIdx = 0,
                bool isLoaded = false, int noShownCount = 0, int reloadCount = 0);

  std::shared_ptr<AdsNetworkObj> adsNetworkObj;
  AdsPlacementObj adsPlacement;
  std::vector<AdsPlacementObj> adsPlacementList;
  bool isLoaded;
  int placementIdx;
  int noShownCount;
  int reloadCount;

  std::function<bool()> OnCheckLoaded;
  std::function<void()> ShowAds;
  std::function<void()> HideAds;
  std::function<void()> OnLoaded;
  std::function<void(bool, std::any)> ShowAdsCallback;

  // Loaded, and ready when the network is asked at this moment.
  bool IsLoaded() const;
  void SetIsLoaded(bool loaded) { isLoaded = loaded; }
  int NoShownCount() const { return noShownCount; }
  void SetNoShownCount(int v) { noShownCount = v; }
  int ReloadCount() const { return reloadCount; }
  void SetReloadCount(int v) { reloadCount = v; }

  bool IsHitMaxReload() const;
  bool IsHitMaxFailedRotation() const;
  void RecordReloadFailed() { ++reloadCount; }
  void RecordDisplayedSuccess() { noShownCount = reloadCount = 0; }
  void RecordLoaded() { noShownCount = reloadCount = 0; }
  void RecordForceChangeNetwork();
  // After a failure the next placement; after a show back to the first once the last was used.
  const AdsPlacementObj& NextPlacement(bool hasShown);
  std::string ToString() const;
};
