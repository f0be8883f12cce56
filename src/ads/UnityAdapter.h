// The UNITY network's adapter: interstitial and rewarded ads through the
// network's SDK, which loads by itself and is asked at selection time whether
// a placement is ready. The SDK raises a show's result on its worker thread
// (UnityAdapter.cpp).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsTypes.h"
#include "engine/core/Routine.h"

namespace strikeline::sdk::ads {
struct NetworkSettings;
}

class AdsManager;

class UnityAdapter : public AdsEnums {
 public:
  UnityAdapter(AdsManager& ads, const strikeline::sdk::ads::NetworkSettings& settings);

  // Starts the SDK and puts both display objects into their lists.
  void UNITY_Init();
  // This network's display object for `type`, or none (no banners or native ads; nothing before UNITY_Init).
  std::shared_ptr<AdsDisplayObj> Display(AdsType type) const;

  bool UNITY_IsReadyInter() const;
  bool UNITY_IsReadyReward() const;

  // Shows `zone` (empty: the SDK's default placement) if the SDK has it
  // ready; otherwise the request is answered as a failed show in the next drain.
  void UNITY_ShowAd(const std::string& zone);
  // Time scale 0 while the SDK shows an ad, then the scale it found.
  strikeline::Routine UNITY_WaitForAd();

 private:
  void UNITY_ShowInter();
  void UNITY_ShowReward();
  void UNITY_AdCallbackHandler(int result);

  AdsManager& ads_;
  std::string UNITY_GAME_ID;
  std::vector<AdsPlacementObj> UNITY_ZONE_INTER, UNITY_ZONE_REWARD;
  std::string UNITY_CURRENT_ZONE;
  std::shared_ptr<AdsDisplayObj> UNITY_INTER_OBJ, UNITY_REWARD_OBJ;
};
