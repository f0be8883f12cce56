// Placeholder of the game's saved record until the profile lands: the fields
// the level controller reads and writes, kept in memory for the run.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"

class UserSaveData {
 public:
  int level = 1;
  int stage = 1;
  bool reachLastLevel = false;
  bool haveTutorial = true;
  int tutorialStep = 1;
  int skinId = 0;
  int formId = 0;
  int trailId = 0;

  static UserSaveData* Ins() { return &strikeline::Runtime::Current().RunState<UserSaveData, UserSaveData>(); }
  void UpdateNextLevel() { level += 1; }
  void SaveAndNotify() {}
  strikeline::Sprite* CharacterSkin() const { return nullptr; }
  strikeline::GameObject* CharacterForm() const { return nullptr; }
  strikeline::ParticleSystem* TrailEffect() const { return nullptr; }
};
