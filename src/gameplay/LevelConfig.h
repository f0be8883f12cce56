// One level: its number, coin reward, turn limit, star turns, reward shares
// and the level map template.
#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/GameObject.h"
#include "framework/core/BaseData.h"

class LevelConfig : public BaseData {
  STRIKELINE_RECORD(LevelConfig)
 public:
  explicit LevelConfig(std::string entryName = "") : BaseData(std::move(entryName)) {}

  int level = 0;
  int reward = 0;
  int maxTurn = 4;
  int oneStarTurn = 3;  // kept in the record; no rule reads it
  int twoStarTurn = 2;
  int threeStarTurn = 1;
  float oneStarRewardPercent = 0.2f;
  float twoStarRewardPercent = 0.5f;
  // Loaded when the level is first played, not with the configuration.
  strikeline::AssetRef<strikeline::GameObject> mapTemplate;

  // 1 for three stars, the shares for two and one, 0 for anything else.
  float GetPercentByStar(int star) const;

  static void Reflect(strikeline::TypeBuilder<LevelConfig>& t);
};
