// The game-wide event hub the screens subscribe to, and the two entry points
// they call: start the game and load the level again.
#pragma once

#include "engine/core/Event.h"
#include "framework/core/SingletonMono.h"
#include "gameplay/FailReason.h"

class GameManager;

class GameBroker : public SingletonMono<GameBroker> {
  STRIKELINE_TYPE(GameBroker)
 public:
  strikeline::Event<int> onControlUpdated;       // control
  strikeline::Event<int, int> onTurnUpdated;     // turn, maxTurn
  strikeline::Event<int, int> onBowlingUpdated;  // remaining, total
  strikeline::Event<int> onDiamondGet;           // diamondCount
  strikeline::Event<> onGameStarted;
  strikeline::Event<FailReason> onTurnFailed;  // why the character failed, or LetGoEarly at a weak launch

  // The level controller of the scene, found and cached on demand.
  ::GameManager* GameManager();
  // Shows the in-game view.
  void StartGame();
  // Clears the level map and the character, then loads the level again.
  void LoadLevel();

 private:
  strikeline::Ref<::GameManager> _gameManager;
};
