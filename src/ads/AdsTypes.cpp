/*
 * Turns the ad enums and records into text and keeps the load, failure and placement bookkeeping
 * of one display object. The Record methods and NextPlacement change the counters and the
 * placement index; the IsHit methods compare those counters with the limits in AdsManager. Nothing
 * here locks, so one thread at a time must use an object.
 */
#include "ads/AdsTypes.h"

#include "ads/AdsManager.h"

const char* AdsEnums::Name(AdsType v) {
  switch (v) {
    case AdsType::BANNER:
      return "BANNER";
    case AdsType::INTER:
      return "INTER";
    case AdsType::REWARDED:
      return "REWARDED";
    case AdsType::NATIVE:
      return "NATIVE";
  }
  return "?";
}

const char* AdsEnums::Name(AdsNetwork v) {
  switch (v) {
    case AdsNetwork::APPLOVIN:
      return "APPLOVIN";
    case AdsNetwork::UNITY:
      return "UNITY";
    case AdsNetwork::IRONSRC:
      return "IRONSRC";
    case AdsNetwork::ADMOB:
      return "ADMOB";
    case AdsNetwork::NONE:
      return "NONE";
  }
  return "?";
}

const char* AdsEnums::Name(AdError v) {
  switch (v) {
    case AdError::SHOW_FAIL:
      return "SHOW_FAIL";
    case AdError::NO_INTERNET:
      return "NO_INTERNET";
    case AdError::SKIP_AD:
      return "SKIP_AD";
    case AdError::NO_FILL:
      return "NO_FILL";
    case AdError::NONE:
      return "NONE";
  }
  return "?";
}

std::string AdsNetworkObj::ToString() const {
  return std::string(AdsEnums::Name(adsNetwork)) + "|" + std::to_string(value);
}

std::string AdsPlacementObj::ToString() const { return placement + "|" + std::to_string(value); }

AdsDisplayObj::AdsDisplayObj(std::shared_ptr<AdsNetworkObj> network, std::vector<AdsPlacementObj> placements,
                             int placementIdx_, bool isLoaded_, int noShownCount_, int reloadCount_)
    : adsNetworkObj(std::move(network)),
      adsPlacementList(std::move(placements)),
      isLoaded(isLoaded_),
      placementIdx(placementIdx_),
      noShownCount(noShownCount_),
      reloadCount(reloadCount_) {
  // An index outside the list gives a blank placement instead of a read past the end; placementIdx
  // itself keeps the value passed in.
  if (placementIdx >= 0 && static_cast<size_t>(placementIdx) < adsPlacementList.size())
    adsPlacement = adsPlacementList[static_cast<size_t>(placementIdx)];
  else
    adsPlacement = AdsPlacementObj("", 0);
}

// The flag is tested first, so the network is asked only when the flag is set; with no
// OnCheckLoaded the flag alone decides.
bool AdsDisplayObj::IsLoaded() const { return isLoaded && (!OnCheckLoaded || OnCheckLoaded()); }

bool AdsDisplayObj::IsHitMaxReload() const { return reloadCount > AdsManager::AD_BANNER_LOAD_FAILED_MAX - 1; }

bool AdsDisplayObj::IsHitMaxFailedRotation() const {
  return noShownCount > AdsManager::AD_BANNER_ROTATION_FAILED_MAX - 1;
}

// Failed reloads before a forced change count as one rotation without a show: reloadCount 3 and
// noShownCount 1 become 0 and 2. With reloadCount 0, noShownCount stays as it was.
void AdsDisplayObj::RecordForceChangeNetwork() {
  if (reloadCount > 0) ++noShownCount;
  reloadCount = 0;
}

const AdsPlacementObj& AdsDisplayObj::NextPlacement(bool hasShown) {
  const int n = static_cast<int>(adsPlacementList.size());
  if (n == 0) return adsPlacement;  // the lists are never empty; an empty one keeps its blank placement
  // With three placements, failures step the index 0, 1, 2, 0; a show at 1 stays at 1, and a show
  // at 2 goes back to 0.
  if (!hasShown)
    placementIdx = (placementIdx + 1) % n;
  else if (placementIdx >= n - 1)
    placementIdx = 0;
  adsPlacement = adsPlacementList[static_cast<size_t>(placementIdx)];
  return adsPlacement;
}

std::string AdsDisplayObj::ToString() const {
  return (adsNetworkObj ? adsNetworkObj->ToString() : std::string("none")) + "|" + adsPlacement.ToString() + "|" +
         std::to_string(placementIdx) + "|" + (IsLoaded() ? "True" : "False");
}
