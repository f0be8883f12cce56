#include "gameplay/WatchCharacter.h"

#include "gameplay/GameBroker.h"
#include "gameplay/GameManager.h"
#include "gameplay/MainCharacter.h"

void WatchCharacter::Update() {
  if (!rotate_) rotate_ = GetComponent<RotateController>();
  if (!character_) {
    // The level's character is made anew with every level: looked up again once it has gone.
    GameBroker* broker = GameBroker::Ins();
    ::GameManager* gm = broker ? broker->GameManager() : nullptr;
    character_ = gm ? gm->MainCharacter() : nullptr;
  }
  if (rotate_ && character_) rotate_->RotateTo(character_->transform().position());
}
