/*
 * Gives the screens their way to the level controller; LoadLevel clears first because loading
 * builds a new map without removing the old one.
 */
#include "gameplay/GameBroker.h"

#include "framework/ui/ViewManager.h"
#include "gameplay/GameManager.h"

::GameManager* GameBroker::GameManager() {
  if (!_gameManager) _gameManager = strikeline::FindObjectOfType<::GameManager>();
  return _gameManager.get();
}

void GameBroker::StartGame() {
  if (auto* views = ViewManager::Ins()) views->Show("Ingame");
}

void GameBroker::LoadLevel() {
  ::GameManager* gm = GameManager();
  if (!gm) return;
  gm->ClearLevelMap();
  gm->LoadLevel();
}
