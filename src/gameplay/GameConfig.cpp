/*
 * Finds the configuration for a saved level number and refuses data the level controller could not
 * play. Validate runs when the config loads and looks at the entries themselves; ValidateMap runs
 * for one level about to be played, because it has to look inside the map. Both throw at the first
 * problem they meet, with the path of the entry at fault.
 */
#include "gameplay/GameConfig.h"

#include <cmath>
#include <map>

#include "engine/assets/AssetRefCodec.h"
#include "engine/core/FieldCodec.h"
#include "gameplay/MainCharacter.h"
#include "gameplay/ReleaseZone.h"
#include "gameplay/SpeedUpZone.h"
#include "gameplay/StartPoint.h"
#include "gameplay/TapZone.h"

using strikeline::AssetError;

// The result is a fraction of the reward, 1 being all of it. A star count outside 1 to 3, such as
// the 0 of a lost level, pays nothing.
float LevelConfig::GetPercentByStar(int star) const {
  switch (star) {
    case 1:
      return oneStarRewardPercent;
    case 2:
      return twoStarRewardPercent;
    case 3:
      return 1;
    default:
      return 0;
  }
}

// An empty list gives 0, which Validate refuses.
int GameConfig::MaxLevel() const {
  int best = 0;
  for (const auto& c : levelConfigs)
    if (c.level > best) best = c.level;
  return best;
}

LevelConfig* GameConfig::GetLevel(int level) {
  const int m = MaxLevel();
  const int s = fakeLevelStartAt;
  // With levels 1 to 10 and fakeLevelStartAt 4, seven levels repeat: 11 plays 4, 17 plays 10 and
  // 18 plays 4 again. The test on the range size keeps the remainder from dividing by zero when no
  // valid start has been set.
  if (level > m && m - s + 1 > 0) level = s + (level - m - 1) % (m - s + 1);
  // The pointer returned leads into levelConfigs, so it holds only while that list is left
  // unchanged.
  for (auto& c : levelConfigs)
    if (c.level == level) return &c;
  return nullptr;
}

namespace {
template <class T>
size_t CountIn(const strikeline::GameObject& map) {
  return map.GetComponentsInChildren<T>(true).size();
}
}  // namespace

void GameConfig::Validate() const {
  const std::string file = "GameConfig.json";
  const int m = MaxLevel();
  if (m < 1) throw AssetError(file, "/levelConfigs", "expected at least one level numbered 1 or more");
  std::map<int, size_t> numbers;  // level -> index of its entry
  for (size_t i = 0; i < levelConfigs.size(); ++i) {
    // emplace keeps the first entry of a number, so on a duplicate the message can name both
    // places.
    const auto [first, added] = numbers.emplace(levelConfigs[i].level, i);
    if (!added)
      throw AssetError(file, "/levelConfigs/" + std::to_string(i) + "/level",
                       "level " + std::to_string(levelConfigs[i].level) + " is listed twice (also at /levelConfigs/" +
                           std::to_string(first->second) + ")");
  }
  for (int n = 1; n <= m; ++n)
    if (!numbers.count(n))
      throw AssetError(file, "/levelConfigs",
                       "levels must run from 1 to " + std::to_string(m) + " without gaps: level " + std::to_string(n) +
                           " is missing");
  if (fakeLevelStartAt < 1 || fakeLevelStartAt > m)
    throw AssetError(file, "/fakeLevelStartAt", "expected a level number from 1 to " + std::to_string(m));
  if (!mainCharacter) throw AssetError(file, "/mainCharacter", "expected the character template");
  for (size_t i = 0; i < levelConfigs.size(); ++i) {
    const auto& c = levelConfigs[i];
    const std::string at = "/levelConfigs/" + std::to_string(i);
    if (c.maxTurn < 1) throw AssetError(file, at + "/maxTurn", "expected at least 1 turn");
    if (c.reward < 0) throw AssetError(file, at + "/reward", "expected a reward of 0 or more");
    // Only the reference's name is tested here; the map is looked into by ValidateMap.
    if (!c.mapTemplate.named()) throw AssetError(file, at + "/mapTemplate", "expected a level map template");
  }
}

void GameConfig::ValidateMap(const LevelConfig& c) const {
  const std::string file = "GameConfig.json";
  // The entry is found by its address, not its number, so the caller must pass an element of
  // levelConfigs itself; a copy would give an index one past the end in the messages.
  size_t index = 0;
  while (index < levelConfigs.size() && &levelConfigs[index] != &c) ++index;
  const std::string at = "/levelConfigs/" + std::to_string(index);
  if (!c.mapTemplate) throw AssetError(file, at + "/mapTemplate", "expected a level map template");
  const auto& map = *c.mapTemplate;
  const std::string mapFile = "level map of level " + std::to_string(c.level);
  if (CountIn<StartPoint>(map) != 1) throw AssetError(file, at + "/mapTemplate", mapFile + ": expected one StartPoint");
  if (CountIn<TapZone>(map) != 1) throw AssetError(file, at + "/mapTemplate", mapFile + ": expected one TapZone");
  if (CountIn<ReleaseZone>(map) != 1)
    throw AssetError(file, at + "/mapTemplate", mapFile + ": expected one ReleaseZone");
  if (CountIn<SpeedUpZone>(map) != 1)
    throw AssetError(file, at + "/mapTemplate", mapFile + ": expected one SpeedUpZone");
  // The counts above guarantee that both lookups find a zone, as they search with the same
  // argument.
  const float tapZ = map.GetComponentInChildren<TapZone>(true)->transform().position().z;
  const float releaseZ = map.GetComponentInChildren<ReleaseZone>(true)->transform().position().z;
  // The launch scale divides by this distance, so zones at the same z would give no usable force.
  if (std::fabs(tapZ - releaseZ) < 1e-4f)
    throw AssetError(file, at + "/mapTemplate", mapFile + ": the tap zone and release zone must lie at different z");
}

void GameConfig::Reflect(strikeline::TypeBuilder<GameConfig>& t) {
  t.Field("forcePerUnit", &GameConfig::forcePerUnit)
      .Field("fakeLevelStartAt", &GameConfig::fakeLevelStartAt)
      .Field("mainCharacter", &GameConfig::mainCharacter)
      .Field("levelConfigs", &GameConfig::levelConfigs);
}

void LevelConfig::Reflect(strikeline::TypeBuilder<LevelConfig>& t) {
  ReflectBase(t);
  t.Field("level", &LevelConfig::level)
      .Field("reward", &LevelConfig::reward)
      .Field("maxTurn", &LevelConfig::maxTurn)
      .Field("oneStarTurn", &LevelConfig::oneStarTurn)
      .Field("twoStarTurn", &LevelConfig::twoStarTurn)
      .Field("threeStarTurn", &LevelConfig::threeStarTurn)
      .Field("oneStarRewardPercent", &LevelConfig::oneStarRewardPercent)
      .Field("twoStarRewardPercent", &LevelConfig::twoStarRewardPercent)
      .Field("mapTemplate", &LevelConfig::mapTemplate);
}
