// The game's tuning: launch force constant, the character template, the
// levels and where they start repeating once the player is past the last.
#pragma once

#include <optional>
#include <vector>

#include "framework/core/SingletonScriptObject.h"
#include "gameplay/LevelConfig.h"
#include "gameplay/MainCharacter.h"

class GameConfig : public SingletonScriptObject<GameConfig> {
  STRIKELINE_TYPE(GameConfig)
 public:
  float forcePerUnit = 50;
  int fakeLevelStartAt = 0;
  strikeline::Ref<MainCharacter> mainCharacter;
  std::vector<LevelConfig> levelConfigs;

  // The largest level number (the first entry that holds it); recomputed on every read.
  int MaxLevel() const;
  // The configuration to play for a saved level number: past the last level
  // the numbers from fakeLevelStartAt to the last repeat. None when absent.
  LevelConfig* GetLevel(int level);
  bool IsLastLevel(int level) const { return level == MaxLevel(); }

  // Checks the invariants of the list the level controller relies on; throws
  // AssetError naming the field that breaks one. The maps are checked by
  // ValidateMap when a level is played (loading all of them would cost the
  // boot most of its time); `strikeline levels validate` checks them all.
  void Validate() const;
  // Checks one entry's map (loading it): one start point, tap, release and
  // speed-up zone, the tap and release zones at different z.
  void ValidateMap(const LevelConfig& level) const;
  void OnLoaded() override { Validate(); }

  static void Reflect(strikeline::TypeBuilder<GameConfig>& t);
};
