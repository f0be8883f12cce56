// The level controller: loads the level map the saved level selects, makes
// the character at the start point, turns an aiming angle into a run,
// computes the launch, counts falling pins, keeps the turns and ends the
// level with its stars and coins. Lives as long as the game scene; a reload
// reuses the same component.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "framework/deferred/Executer.h"
#include "gameplay/Bowling.h"
#include "gameplay/Diamond.h"
#include "gameplay/LevelConfig.h"
#include "gameplay/MainCharacter.h"
#include "gameplay/ReleaseZone.h"
#include "gameplay/SpeedUpZone.h"
#include "gameplay/StartPoint.h"
#include "gameplay/SwingBoundaries.h"
#include "gameplay/TapZone.h"
#include "gameplay/TargetPoint.h"

class GameManager : public strikeline::Behaviour {
  STRIKELINE_TYPE(GameManager)
 public:
  GameManager();
  ~GameManager() override;

  // Scene data.
  strikeline::Ref<strikeline::VirtualCamera> gameCamera;
  strikeline::Ref<strikeline::VirtualCamera> boostCamera;
  strikeline::Ref<strikeline::VirtualCamera> swingCamera;

  // Filled from the level map by LoadLevel.
  strikeline::Ref<TapZone> tapZone;
  strikeline::Ref<ReleaseZone> releaseZone;
  strikeline::Ref<SpeedUpZone> speedUpZone;
  std::vector<strikeline::Ref<Bowling>> bowlings;  // pins still standing
  strikeline::Ref<strikeline::GameObject> levelMap;
  LevelConfig* levelConfig = nullptr;
  strikeline::Ref<StartPoint> startPoint;
  strikeline::Ref<TargetPoint> targetPoint;

  // Filled when the component is created.
  std::unique_ptr<LateExe::Executer> executer;
  strikeline::Ref<strikeline::CameraBrain> cameraBrain;
  std::vector<strikeline::Ref<strikeline::VirtualCamera>> virtualCameras;
  strikeline::Ref<strikeline::VirtualCamera> activeCamera;

  bool Win() const { return win_; }
  void SetWin(bool v) { win_ = v; }
  int Star() const { return star_; }
  void SetStar(int v) { star_ = v; }
  ::MainCharacter* MainCharacter() const { return mainCharacter_.get(); }
  void SetMainCharacter(::MainCharacter* c) { mainCharacter_ = c; }
  bool IsMainCharacterAttacked() const { return attacked_; }
  void SetIsMainCharacterAttacked(bool v) { attacked_ = v; }
  bool End() const { return end_; }
  void SetEnd(bool v) { end_ = v; }
  bool Started() const { return started_; }
  void SetStarted(bool v) { started_ = v; }
  int Turn() const { return turn_; }
  void SetTurn(int v) { turn_ = v; }
  int DiamondCount() const { return diamondCount_; }
  void SetDiamondCount(int v) { diamondCount_ = v; }
  int BowlingCount() const { return bowlingCount_; }
  void SetBowlingCount(int v) { bowlingCount_ = v; }
  int ControlUsed() const { return controlUsed_; }
  void SetControlUsed(int v) { controlUsed_ = v; }
  bool BlendingBoostCam() const { return blendingBoostCam_; }
  void SetBlendingBoostCam(bool v) { blendingBoostCam_ = v; }
  ::SwingBoundaries* SwingBoundaries() const { return swingBoundaries_.get(); }
  void SetSwingBoundaries(::SwingBoundaries* b) { swingBoundaries_ = b; }
  bool ShouldPlayIntro() const { return shouldPlayIntro_; }
  void SetShouldPlayIntro(bool v) { shouldPlayIntro_ = v; }

  void LoadLevel();
  void ClearLevelMap();
  void CreateCharacter();
  // Heading in degrees; 0 runs along +z, positive towards +x.
  void Play(float angle);
  void OnCharacterAttack(::MainCharacter* character);
  void OnCharacterFailed(::MainCharacter* character);
  void OnCharacterGetDiamond(Diamond* diamond);
  void OnBowlingFall(Bowling* pin);
  // Ends the turn; the next starts `delay` seconds later, or the level ends.
  void EndGame(float delay);
  void Restart();
  void TurnUpdated();
  void BowlingUpdated();
  // Activates `camera`; `callback` runs once the brain's blend to it is over.
  void SetCameraActive(strikeline::VirtualCamera* camera, std::function<void()> callback);
  void UpdateCharacterSkin();
  // Coins for the level: the star share of the reward (halves to even) plus one per diamond.
  int GetCoin() const;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  static void Reflect(strikeline::TypeBuilder<GameManager>& t);

 private:
  // The saved level's configuration into levelConfig (level 1 for a number without
  // one); false, with the error logged, when there is none to play.
  bool PickLevelConfig();
  // The level's map, its marks, zones and pins.
  void BuildLevelMap();
  void Dress(::MainCharacter& character);

  bool win_ = false;
  int star_ = 0;
  strikeline::Ref<::MainCharacter> mainCharacter_;
  bool attacked_ = false;
  bool end_ = false;
  bool started_ = false;
  int turn_ = 0;
  int diamondCount_ = 0;
  int bowlingCount_ = 0;
  int controlUsed_ = 0;
  bool blendingBoostCam_ = false;
  LateExe::InvokeId pendingRestart_;  // the next turn, while it is waiting to start
  strikeline::Ref<::SwingBoundaries> swingBoundaries_;
  bool shouldPlayIntro_ = true;
};
