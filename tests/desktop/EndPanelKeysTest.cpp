// The end-of-level panels in the window: the loss panel says how many pins
// were left and offers HOME beside RETRY; Esc on either panel goes back to
// the main menu (the win panel's way there is NEXT), and never quits.
#include <SDL.h>
#include <gtest/gtest.h>

#include "GameTypes.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/ViewManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/UserSaveData.h"
#include "gameplay/screens/EndGameView.h"
#include "support/TempDataDir.h"
#include "support/WindowInput.h"

using namespace strikeline;
using namespace strikeline::desktop;

namespace {

// The current view, but only once it is fully visible. While a view is still animating in or out
// this gives null, so the script below keeps waiting instead of acting on a half-shown panel.
View* Shown() {
  auto* views = FindObjectOfType<ViewManager>();
  View* v = views ? views->CurrentView() : nullptr;
  return v && v->uiElement()->visibility() == UIAnimatedElement::Visibility::Visible ? v : nullptr;
}

// Tells whether a pointer at the component's centre would land on it. The raycast may hit a child,
// such as a button's label, so the search climbs from the hit through its parents; anything else
// lying on top makes it false. The component must have a RectTransform, which is used without a
// check.
bool Reachable(const Component& c) {
  if (!c.gameObject().activeInHierarchy()) return false;
  const GameObject* hit = PointerEvents::Raycast(c.GetComponent<RectTransform>()->GetWorldRect().center());
  for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
    if (&t->gameObject() == &c.gameObject()) return true;
  return false;
}

// What the script saw, copied out as plain values because the runtime and its views are gone when
// the helper returns. The defaults stand for "not seen", so a script that stalls fails the
// expectations.
struct Seen {
  bool panelUp = false;
  std::string pinsLeft, pinsTotal;
  bool homeReachable = false, retryReachable = false;
  bool backAtMenu = false;
  int levelAfter = 0;
};

// Boots, shows the end panel of level 2 (won or lost), presses Esc on it and
// watches where it leads.
Seen EscapeOnEndPanel(bool win) {
  RuntimeSettings settings;
  settings.headless = false;
  Runtime rt(settings);
  RegisterGameTypes();
  // Set before the boot scene loads. A loss must leave this 2 as it is, a win must end at 3.
  UserSaveData::Ins()->level = 2;
  EXPECT_TRUE(SceneManager::LoadScene("Boot"));
  PlayOptions options = test::PlayerWindow();
  enum class Stage { Boot, Panel, EscDown, EscUp } stage = Stage::Boot;
  Seen seen;
  options.beforeStep = [&] {
    View* v = Shown();
    switch (stage) {
      case Stage::Boot:
        if (!v || v->name != "MainMenu") return;
        if (auto* gm = FindObjectOfType<GameManager>()) {
          // No turn is played: the outcome is simply set, and it has to be set before the panel is
          // shown for it. All the pins are therefore still standing when the loss panel counts
          // them.
          gm->SetWin(win);
          ViewManager::Ins()->ShowWithParams("EndGame", {gm});
          stage = Stage::Panel;
        }
        return;
      case Stage::Panel: {
        // Also null while Shown() gives null, so this stage waits until the panel is fully up
        // before it reads the texts and tests the buttons.
        auto* end = dynamic_cast<EndGameView*>(v);
        if (!end) return;
        seen.panelUp = true;
        seen.pinsLeft = end->pinsLeftText->text;
        seen.pinsTotal = end->pinsTotalText->text;
        seen.homeReachable = Reachable(*end->homeBtn);
        seen.retryReachable = Reachable(*end->retryBtn);
        // The press and the release go out in separate steps, as with a real key, so the game sees
        // Esc held for a step.
        test::PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
        stage = Stage::EscDown;
        return;
      }
      case Stage::EscDown:
        test::PushKey(SDL_KEYUP, SDLK_ESCAPE);
        stage = Stage::EscUp;
        return;
      case Stage::EscUp:
        // The menu counts as reached only when it is fully visible again; the level is read then,
        // before the runtime quits.
        if (!v || v->name != "MainMenu") return;
        seen.backAtMenu = true;
        seen.levelAfter = UserSaveData::Ins()->level;
        rt.Quit();
        return;
    }
  };
  EXPECT_TRUE(test::RunPlayerWindow(rt, options, 40)) << "the main menu did not come back";
  return seen;
}

class EndPanelKeysTest : public ::testing::Test {
 protected:
  void SetUp() override { STRIKELINE_SKIP_WITHOUT_DISPLAY(); }
  // A new fixture is made for each test, so each gets its own data folder, and that folder
  // outlives the runtime made inside the helper.
  test::TempDataDir data_;
};

}  // namespace

TEST_F(EndPanelKeysTest, TheLossPanelCountsThePinsLeftAndEscGoesHome) {
  const Seen seen = EscapeOnEndPanel(false);
  ASSERT_TRUE(seen.panelUp);
  EXPECT_NE(seen.pinsLeft, "0") << "nothing was knocked down";
  // With no pin down, the number left is also the total, so both labels must carry the same
  // number: "7" would go with "OF 7 PINS LEFT".
  EXPECT_EQ(seen.pinsTotal, "OF " + seen.pinsLeft + " PINS LEFT");
  EXPECT_TRUE(seen.homeReachable);
  EXPECT_TRUE(seen.retryReachable);
  EXPECT_TRUE(seen.backAtMenu) << "Esc went home";
  EXPECT_EQ(seen.levelAfter, 2) << "on the same level";
}

TEST_F(EndPanelKeysTest, EscOnTheWinPanelGoesOnToTheMenuWithTheNextLevel) {
  const Seen seen = EscapeOnEndPanel(true);
  ASSERT_TRUE(seen.panelUp);
  EXPECT_FALSE(seen.homeReachable) << "the loss panel's button";
  EXPECT_TRUE(seen.backAtMenu);
  EXPECT_EQ(seen.levelAfter, 3);
}
