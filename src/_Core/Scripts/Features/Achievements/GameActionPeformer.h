// Lets an authored scene element report a game action to the achievements: a
// button or another event of the scene calls PerformAction.
#pragma once

#include "_Core/Scripts/Features/Constants/GameAction.h"
#include "engine/core/Behaviour.h"

class GameActionPeformer : public strikeline::Behaviour {
  STRIKELINE_TYPE(GameActionPeformer)
 public:
  GameAction gameAction{};

  // One performed action on the achievement record.
  void PerformAction();

  static void Reflect(strikeline::TypeBuilder<GameActionPeformer>& t);
};
