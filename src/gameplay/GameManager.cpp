/*
 * Runs a level from loading its map to showing the result. Each turn has a fresh character on the
 * same map: Play sends it off, its callbacks report the launch or the failure, and EndGame then
 * either schedules Restart or shows the result. Update also ends the turn once the launched
 * character has come to rest. The flags attacked_, end_ and started_ belong to one turn, while the
 * pins still standing, the turn count and the diamonds last for the whole level.
 */
#include "gameplay/GameManager.h"

#include <cmath>

#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/util/Format.h"
#include "framework/audio/HapticManager.h"
#include "framework/ui/ViewManager.h"
#include "gameplay/AnimatorHandler.h"
#include "gameplay/Bowling.h"
#include "gameplay/GameBroker.h"
#include "gameplay/GameConfig.h"
#include "gameplay/LaneMarkings.h"
#include "gameplay/MainCharacter.h"
#include "gameplay/ModelHandler.h"
#include "gameplay/ReleaseZone.h"
#include "gameplay/SpeedUpZone.h"
#include "gameplay/StartPoint.h"
#include "gameplay/SwingBoundaries.h"
#include "gameplay/TapZone.h"
#include "gameplay/TargetPoint.h"
#include "gameplay/TrailControl.h"
#include "gameplay/UserSaveData.h"
#include "gameplay/screens/TutorialController.h"

using namespace strikeline;

namespace {
constexpr float kTurnEndDelay = 3;      // seconds before the next turn or the result
constexpr float kNoTargetForce = 1300;  // launch force of a level without a target point
constexpr float kRestSpeed = 0.02f;     // metres per second: below this the launched character is at rest
}  // namespace

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::Awake() {
  executer = std::make_unique<LateExe::Executer>(this);
  cameraBrain = FindObjectOfType<CameraBrain>();
  // The list has to be filled before the camera is chosen, since SetCameraActive switches only the
  // cameras in it.
  virtualCameras.clear();
  for (VirtualCamera* v : FindObjectsOfType<VirtualCamera>()) virtualCameras.emplace_back(v);
  SetCameraActive(gameCamera.get(), nullptr);
}

void GameManager::OnEnable() { LoadLevel(); }

// The map comes before the character, which is placed at the map's start point, and before the pin
// count is announced. When no playable configuration is found, the counters have been reset but
// nothing is built. A caller that reloads must call ClearLevelMap first.
void GameManager::LoadLevel() {
  attacked_ = end_ = started_ = false;
  pendingRestart_ = {};  // a restart still scheduled runs as before; it is no longer this level's
  turn_ = 0;
  diamondCount_ = 0;
  shouldPlayIntro_ = true;

  if (!PickLevelConfig()) return;
  BuildLevelMap();
  SetCameraActive(gameCamera.get(), nullptr);
  CreateCharacter();
  TurnUpdated();
  BowlingUpdated();
  GameBroker::InsOrThrow().onControlUpdated(controlUsed_);
  // The number tested is that of the configuration in play, so a saved number that fell back to
  // level 1 starts the tutorial too.
  if (levelConfig->level == 1) {
    UserSaveData::InsOrThrow().haveTutorial = true;
    UserSaveData::InsOrThrow().tutorialStep = 1;
  }
}

// Errors from loading the config or checking the map are logged and turned into false, so that
// they do not pass out of LoadLevel.
bool GameManager::PickLevelConfig() {
  GameConfig* config = nullptr;
  try {
    config = GameConfig::Ins();
  } catch (const std::exception& e) {
    Log::Error(e.what());
    return false;
  }
  const int saved = UserSaveData::InsOrThrow().level;
  levelConfig = config->GetLevel(saved);
  if (!levelConfig) {
    // A number without a configuration (below 1, say) plays the first level
    // rather than leaving the player with no lane at all.
    Log::Error("GameConfig has no level for the saved level number " + std::to_string(saved) + "; playing level 1");
    levelConfig = config->GetLevel(1);
    if (!levelConfig) return false;
  }
  if (!levelConfig->mapTemplate) {
    Log::Error("GameConfig.json: level " + std::to_string(levelConfig->level) + " has no map template");
    return false;
  }
  try {
    config->ValidateMap(*levelConfig);
  } catch (const std::exception& e) {
    Log::Error(e.what());
    return false;
  }
  return true;
}

void GameManager::BuildLevelMap() {
  levelMap = Instantiate(*levelConfig->mapTemplate);
  LaneMarkings::Dress(*levelMap);
  startPoint = levelMap->GetComponentInChildren<::StartPoint>();
  targetPoint = levelMap->GetComponentInChildren<::TargetPoint>();
  tapZone = levelMap->GetComponentInChildren<::TapZone>();
  releaseZone = levelMap->GetComponentInChildren<::ReleaseZone>();
  speedUpZone = levelMap->GetComponentInChildren<::SpeedUpZone>();
  swingBoundaries_ = levelMap->GetComponentInChildren<::SwingBoundaries>();
  bowlings.clear();
  // The callbacks hold a Ref and test it, so a pin that reports after this object is gone calls
  // nothing.
  const Ref<GameManager> self(this);
  for (Bowling* pin : levelMap->GetComponentsInChildren<Bowling>()) {
    pin->onHit = [self](Bowling* b) {
      if (self) self->OnBowlingFall(b);
    };
    bowlings.emplace_back(pin);
  }
  // The total is fixed here, because the list itself shrinks as pins fall.
  bowlingCount_ = static_cast<int>(bowlings.size());
  if (swingBoundaries_ && startPoint) swingBoundaries_->SetStartPoint(&startPoint->transform());
}

void GameManager::ClearLevelMap() {
  if (levelMap) Destroy(levelMap.get());
  levelMap = nullptr;
  if (mainCharacter_) Destroy(&mainCharacter_->gameObject());
}

// Replaces the character of the turn before. Without a template or a start point mainCharacter_
// stays null, which Play and Update allow for.
void GameManager::CreateCharacter() {
  if (mainCharacter_) Destroy(&mainCharacter_->gameObject());
  mainCharacter_ = nullptr;
  GameConfig* config = GameConfig::Ins();
  if (!config->mainCharacter || !startPoint) return;
  ::MainCharacter* c = Instantiate(*config->mainCharacter, startPoint->transform().position(), Quat::identity);
  mainCharacter_ = c;
  Dress(*c);
  const Ref<GameManager> self(this);
  c->onAttack = [self](::MainCharacter* m) {
    if (self) self->OnCharacterAttack(m);
  };
  c->onFailed = [self](::MainCharacter* m) {
    if (self) self->OnCharacterFailed(m);
  };
  c->onGetDiamond = [self](Diamond* d) {
    if (self) self->OnCharacterGetDiamond(d);
  };
  if (c->animatorHandler) c->animatorHandler->Prepare();
  for (auto& v : virtualCameras)
    if (v) {
      v->Follow = &c->transform();
      v->LookAt = &c->transform();
    }
  // This must follow the loop above, which points every camera, the swing camera included, at the
  // character.
  if (targetPoint && swingCamera) {
    swingCamera->Follow = &targetPoint->transform();
    swingCamera->LookAt = &targetPoint->transform();
  }
}

void GameManager::Dress(::MainCharacter& character) {
  const UserSaveData& save = UserSaveData::InsOrThrow();
  if (character.modelHandler) character.modelHandler->InitModel(save.CharacterForm(), save.CharacterSkin());
  if (character.trailControl) character.trailControl->SetTrailEffect(save.TrailEffect());
}

// The angle is in degrees in the ground plane: 0 runs along +z and 90 along +x.
void GameManager::Play(float angle) {
  started_ = true;
  const Vector3 direction(std::sin(angle * Mathf::Deg2Rad), 0, std::cos(angle * Mathf::Deg2Rad));
  if (mainCharacter_) {
    mainCharacter_->desiredRot = angle;
    mainCharacter_->Move(direction);
    mainCharacter_->ListenTouch();
  }
  GameBroker::InsOrThrow().onGameStarted();
}

// Turns the place where the player let go into launch force. The base force grows with the
// distance from tap zone to target, and the scale is how far the character got from the tap zone
// towards the release zone. With forcePerUnit 50 and a target 30 away the base is 1500; tap zone
// at z 10, release zone at z 20 and character at z 15 give a scale of 0.5, so 750. The scale is
// not capped, so it passes 1 beyond the release zone's centre.
void GameManager::OnCharacterAttack(::MainCharacter* character) {
  if (!character || !tapZone || !releaseZone) return;
  if (!character->InReleaseZone())
    if (GameBroker* broker = GameBroker::Ins()) broker->onTurnFailed(FailReason::LetGoEarly);
  const float tapZ = tapZone->transform().position().z;
  const float baseForce = targetPoint
                              ? GameConfig::Ins()->forcePerUnit *
                                    Vec3::Distance(targetPoint->transform().position(), tapZone->transform().position())
                              : kNoTargetForce;
  const float scale =
      std::fabs(character->transform().position().z - tapZ) / std::fabs(releaseZone->transform().position().z - tapZ);
  Rigidbody* body = character->GetComponent<Rigidbody>();
  const float speed = body ? Vec3::Magnitude(body->velocity()) : 0.0f;
  Log::Info("===================");
  Log::Info("Force: " + FormatGeneral(baseForce));
  Log::Info("Scale: " + FormatGeneral(scale));
  Log::Info("Final Force: " + FormatGeneral(baseForce * scale));
  Log::Info("Vel: " + FormatGeneral(speed));

  character->SetEnabled(false);
  if (character->animatorHandler) character->animatorHandler->SetAttk(true);
  if (body) {
    // A kinematic body does not respond to forces, so this has to come before AddForce.
    body->isKinematic = false;
    body->AddForce(character->Direction() * baseForce * scale, ForceMode::Impulse);
  }
  // The model's colliders turn solid for the flight, since pins react to collisions and not to
  // trigger overlaps.
  if (character->modelHandler)
    for (Collider* col : character->modelHandler->gameObject().GetComponentsInChildren<Collider>(true))
      col->isTrigger = false;
  attacked_ = true;
  // While this is set, EndGame only records that the turn is over. The callback then clears end_
  // and calls EndGame again, so the pause before the next turn is counted from the end of the
  // blend.
  blendingBoostCam_ = true;
  SetCameraActive(boostCamera.get(), [this] {
    blendingBoostCam_ = false;
    if (end_) {
      end_ = false;
      EndGame(kTurnEndDelay);
    }
  });
}

void GameManager::OnCharacterFailed(::MainCharacter* character) {
  HapticManager::InsOrThrow().DoHaptic(HapticTypes::HeavyImpact, false);
  if (GameBroker* broker = GameBroker::Ins())
    broker->onTurnFailed(character ? character->failReason() : FailReason::None);
  // A hand still shown belongs to the turn that just ended; hiding it brings
  // time back to normal speed for the pause before the next turn.
  if (TutorialController* tutorial = TutorialController::Ins()) tutorial->HideTutorial();
  EndGame(kTurnEndDelay);
}

void GameManager::OnCharacterGetDiamond(Diamond*) {
  diamondCount_ += 1;
  GameBroker::InsOrThrow().onDiamondGet(diamondCount_);
}

void GameManager::OnBowlingFall(Bowling* pin) {
  HapticManager::InsOrThrow().DoHaptic(HapticTypes::MediumImpact, false);
  // Pins that no longer exist are dropped as well; otherwise they would keep the list from ever
  // becoming empty.
  std::erase_if(bowlings, [pin](const Ref<Bowling>& b) { return b.get() == pin || !b; });
  BowlingUpdated();
  // Covers pins falling before Play has started the turn. During a run the last pin ends nothing
  // here: the turn ends when the character comes to rest or fails.
  if (!started_ && bowlings.empty()) EndGame(kTurnEndDelay);
  // The last pin fell after the turn was decided, while the next one waits to
  // start: the lane is clear, so the level is won now, by the turn thrown,
  // rather than asking for a run at no pins.
  else if (pendingRestart_ && bowlings.empty()) {
    executer->StopExecute(pendingRestart_);
    pendingRestart_ = {};
    // The call that scheduled the restart left end_ set, and EndGame would return at once if it
    // stayed so.
    end_ = false;
    EndGame(kTurnEndDelay);
  }
}

void GameManager::Update() {
  if (!mainCharacter_) return;
  if (attacked_) {
    Rigidbody* body = mainCharacter_->GetComponent<Rigidbody>();
    // This holds frame after frame once the character rests; end_ makes the repeated calls
    // harmless.
    if (body && Vec3::Magnitude(body->velocity()) < kRestSpeed) EndGame(kTurnEndDelay);
  }
  if (speedUpZone && mainCharacter_) speedUpZone->UpdateHighlight(mainCharacter_.get());
}

// Decides the turn once. With pins standing and turns left it schedules the next turn, with pins
// standing and no turns left the level is lost, and with none standing it is won. The delay
// applies to the restart alone; the result view is requested straight away.
void GameManager::EndGame(float delay) {
  if (end_) return;
  // Set before the blend test, because the blend's callback reads it to learn that an ending is
  // waiting.
  end_ = true;
  if (blendingBoostCam_) return;  // the boost blend's callback decides once it is over
  if (!levelConfig) return;
  if (!bowlings.empty()) {
    // turn_ counts from 0: with maxTurn 3, turns 0 and 1 lead to another and turn 2 is the last.
    if (turn_ + 1 < levelConfig->maxTurn) {
      pendingRestart_ = executer->DelayExecute(delay, [this] {
        // Cleared before Restart, so that a last pin falling in the new turn is not taken for one
        // falling during the wait.
        pendingRestart_ = {};
        Restart();
      });
      return;
    }
    win_ = false;
    star_ = 0;
  } else {
    win_ = true;
    // The limits are compared with the same count from 0: with threeStarTurn 0 and twoStarTurn 1,
    // the first throw earns 3 stars, the second 2 and later ones 1.
    star_ = turn_ <= levelConfig->threeStarTurn ? 3 : (turn_ <= levelConfig->twoStarTurn ? 2 : 1);
  }
  ViewManager::InsOrThrow().ShowWithParams("EndGame", {static_cast<GameManager*>(this)});
}

// Keeps the map and the fallen pins as they are and renews only the character. The flags must be
// cleared here, or the new turn could never end.
void GameManager::Restart() {
  if (levelConfig && levelConfig->level == 1) {
    UserSaveData::InsOrThrow().haveTutorial = true;
    UserSaveData::InsOrThrow().tutorialStep = 1;
  }
  attacked_ = end_ = started_ = false;
  turn_ += 1;
  if (speedUpZone) speedUpZone->SetHighlightScale(0);
  SetCameraActive(gameCamera.get(), nullptr);
  ViewManager::InsOrThrow().Show("Ingame");
  CreateCharacter();
  TurnUpdated();
}

void GameManager::TurnUpdated() {
  GameBroker::InsOrThrow().onTurnUpdated(turn_, levelConfig ? levelConfig->maxTurn : 0);
}

void GameManager::BowlingUpdated() {
  GameBroker::InsOrThrow().onBowlingUpdated(static_cast<int>(bowlings.size()), bowlingCount_);
}

// Leaves one camera's object active and, if asked, runs the callback when the blend to it should
// be over. The wait is the blend time of the first custom blend whose names match the previous and
// the new camera, or 0 without a match. The callback needs a previous camera to be scheduled.
void GameManager::SetCameraActive(VirtualCamera* camera, std::function<void()> callback) {
  // Read before activeCamera is overwritten below, as the blend is looked up by both ends.
  VirtualCamera* previous = activeCamera.get();
  for (auto& v : virtualCameras)
    if (v) v->gameObject().SetActive(v.get() == camera);
  activeCamera = camera;
  if (!callback || !previous) return;
  float delay = 0;
  if (cameraBrain && camera)
    for (const auto& blend : cameraBrain->customBlends)
      if (blend.to == camera->gameObject().name() && blend.from == previous->gameObject().name()) {
        delay = blend.blendTime;
        break;
      }
  executer->DelayExecute(delay, std::move(callback));
}

void GameManager::UpdateCharacterSkin() {
  if (mainCharacter_) Dress(*mainCharacter_);
}

// Star reward plus one coin for each diamond: a reward of 100 at 0.5 with 3 diamonds gives 53. A
// lost level has 0 stars and pays the diamonds alone.
int GameManager::GetCoin() const {
  if (!levelConfig) return diamondCount_;
  const float percent = levelConfig->GetPercentByStar(star_);
  return Mathf::RoundToInt(percent * static_cast<float>(levelConfig->reward)) + diamondCount_;
}

void GameManager::Reflect(strikeline::TypeBuilder<GameManager>& t) {
  t.Field("gameCamera", &GameManager::gameCamera)
      .Field("boostCamera", &GameManager::boostCamera)
      .Field("swingCamera", &GameManager::swingCamera);
}
