// The authored wheels of the lucky spin ("SpinSetting.json"): per wheel its
// price or its advertisement rule, the premium multiplier, the two timers and
// the weighted segments.
#pragma once

#include <string>
#include <vector>

#include "_Core/Scripts/Features/Currencies/PriceConfig.h"
#include "_Core/Scripts/Features/Rewards/Settings/RewardConfig.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "framework/core/BaseData.h"

class SpinItemConfig : public BaseData {
  STRIKELINE_RECORD(SpinItemConfig)
 public:
  SpinItemConfig() = default;
  strikeline::Ref<strikeline::Sprite> icon;
  RewardConfig reward = RewardConfig::Create();
  std::string unitName;
  int ratio = 100;           // weight in the draw
  float ratioPercent = 100;  // the chance the odds table shows, as a fraction (0.25: 25%)
  std::string description;

  static void Reflect(strikeline::TypeBuilder<SpinItemConfig>& t);
};

class SpinConfig : public BaseData {
  STRIKELINE_RECORD(SpinConfig)
 public:
  SpinConfig() = default;
  bool watchAd = false;  // free once per cool-down, else through an advertisement
  float multiplyValue = 3;
  PriceConfig cost = Price(10);
  PriceConfig premiumCost = Price(10);
  int premiumSpinTimer = -1;  // timer ids; -1 for none
  int freeSpinTimer = -1;
  std::vector<SpinItemConfig> spinItems;

  // The segment with that id, or none.
  const SpinItemConfig* Find(int id) const;
  // Whether `id` is the first segment with the greatest reward amount (above 0).
  bool IsBiggestReward(int id) const;

  static void Reflect(strikeline::TypeBuilder<SpinConfig>& t);

 private:
  static PriceConfig Price(int64_t value) {
    PriceConfig p;
    p.currency = "";
    p.value = value;
    return p;
  }
};
