// The game's saved record: the level reached, the tutorial's progress and the
// equipped skin, form and trail (item ids). Only UpdateNextLevel writes at once;
// the shop's and the tutorial's changes reach the disk with the batch, pause and
// quit saves.
#pragma once

#include "_Core/Scripts/UserData/SavedRecord.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"

class UserSaveData : public SavedRecord<UserSaveData> {
  STRIKELINE_RECORD(UserSaveData)
 public:
  int level = 1;                // from 1; never wrapped (the level configuration wraps it)
  int stage = 1;                // kept; no rule reads it
  bool reachLastLevel = false;  // kept; no rule reads or writes it
  bool haveTutorial = true;
  int tutorialStep = 1;  // the next tutorial step to show
  int skinId = 0;        // equipped items
  int formId = 0;
  int trailId = 0;

  // A new record: level 1, tutorial on, the first owned skin, form and trail
  // equipped, and the player made VIP.
  void OnInit() override;
  // level += 1 (up to the largest int), then writes the record and notifies "level".
  void UpdateNextLevel();

  // The "Skin" image of the equipped skin; none when the item or value is missing.
  strikeline::Sprite* CharacterSkin() const;
  // The "Form" template of the equipped form; none when missing.
  strikeline::GameObject* CharacterForm() const;
  // The particle effect of the equipped trail's "Trail" template; none when empty.
  strikeline::ParticleSystem* TrailEffect() const;

  // A saved level below 1 is damage.
  static void CheckSaved(const UserSaveData& record, strikeline::ReadContext& ctx);

  static void Reflect(strikeline::TypeBuilder<UserSaveData>& t);
};
