/*
 * Loads the first scene and steps the runtime by hand until the main menu is showing. It starts
 * from the boot scene when its file exists and from the game scene otherwise, and each stage that
 * fails throws with its own message. The calling code gets control back only after the settling
 * time has been stepped.
 */
#include "gameplay/MenuBoot.h"

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "framework/ui/ViewManager.h"
#include "gameplay/GameManager.h"

using namespace strikeline;

namespace {
constexpr double kBootLimit = 30;  // seconds of game time for the boot scene to reach the game
constexpr double kSettle = 0.6;    // seconds for the menu's show animation

bool GameSceneIn() { return FindObjectOfType<GameManager>() && FindObjectOfType<ViewManager>(); }
}  // namespace

void BootToMainMenu() {
  const bool hasBoot = std::filesystem::exists(Resources::FileFor("Scenes/Boot"));
  if (!Resources::LoadSceneInto(hasBoot ? "Boot" : "Game"))
    throw std::runtime_error(std::string("the ") + (hasBoot ? "boot" : "game") + " scene could not be loaded");
  if (hasBoot && !Runtime::Current().StepUntil(GameSceneIn, kBootLimit))
    throw std::runtime_error("the boot scene did not reach the game scene in " + std::to_string(int(kBootLimit)) +
                             " s");
  Runtime::Current().Step();
  // The direct route never waited for these objects, so this check covers it too, and the view
  // manager is used only after it.
  if (!GameSceneIn()) throw std::runtime_error("the game scene has no level controller or view manager");
  ViewManager* views = ViewManager::Ins();
  // A view that is already up is left as it is; the menu is opened only when there is none.
  if (!views->CurrentView()) views->Show("MainMenu");
  Runtime::Current().StepSeconds(kSettle);
}
