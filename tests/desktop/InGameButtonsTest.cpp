// The in-game view's HOME and RESTART buttons pressed as a player presses
// them in the window: mouse clicks, or their keys (Esc, R), pushed into SDL's
// event queue and read by the game's own input wiring. The game runs in real
// time; the script acts on what the screen shows, a short look between acts.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "GameTypes.h"
#include "app/desktop/GameInput.h"
#include "app/desktop/PlayWindow.h"
#include "app/desktop/UiPass.h"
#include "engine/assets/Resources.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/ViewManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/SwingController.h"
#include "gameplay/UserSaveData.h"
#include "gameplay/screens/CoinUpdator.h"
#include "gameplay/screens/IngameView.h"
#include "gameplay/screens/MainMenuView.h"
#include "support/TempDataDir.h"
#include "support/WindowInput.h"

using namespace strikeline;
using namespace strikeline::desktop;

namespace {

// Mouse or keyboard: a press names both the control's key and where it is;
// the mouse goes down there, the keyboard presses the key.
class Hand {
 public:
  explicit Hand(bool keyboard) : keyboard_(keyboard) {}
  void Press(SDL_Keycode key, Vector2 at) {
    key_ = key;
    at_ = at;
    Push(true);
  }
  void Release() const { Push(false); }

 private:
  void Push(bool down) const {
    if (keyboard_)
      test::PushKey(down ? SDL_KEYDOWN : SDL_KEYUP, key_);
    else
      test::PushMouseButton(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, at_);
  }
  bool keyboard_;
  SDL_Keycode key_ = SDLK_UNKNOWN;
  Vector2 at_;
};

struct HandCase {
  const char* name;
  bool keyboard;
};
constexpr HandCase kHands[] = {{"mouse", false}, {"keyboard", true}};

// One act of the script: it runs at the first look at which `ready` holds.
struct Act {
  const char* what;
  std::function<bool()> ready;
  std::function<void()> act;
};

View* ShownView(const char* name) {
  auto* views = FindObjectOfType<ViewManager>();
  View* v = views ? views->CurrentView() : nullptr;
  const bool shown = v && v->name == name && v->uiElement()->visibility() == UIAnimatedElement::Visibility::Visible;
  return shown ? v : nullptr;
}
Vector2 CentreOf(const Component& c) { return c.GetComponent<RectTransform>()->GetWorldRect().center(); }

class InGameButtonsByHand : public ::testing::Test {
 protected:
  void SetUp() override { STRIKELINE_SKIP_WITHOUT_DISPLAY(); }

  // The game scene on `level` at the main menu, played in a window by `script`;
  // what the script did, for failure messages.
  static std::string Play(int level, const std::vector<Act>& script) {
    RuntimeSettings settings;
    settings.headless = false;
    Runtime rt(settings);
    RegisterGameTypes();
    UserSaveData::Ins()->level = level;
    EXPECT_TRUE(Resources::LoadSceneInto("Game"));
    rt.StepFrames(2);
    ViewManager::Ins()->Show("MainMenu");
    PlayOptions options = test::PlayerWindow();
    constexpr double kLook = 0.25;  // seconds between acts, as a person looks before acting again
    std::size_t next = 0;
    double notBefore = 0;
    std::string log;
    options.beforeStep = [&] {
      if (next == script.size()) {
        rt.Quit();
        return;
      }
      if (Time::unscaledTime() < notBefore || !script[next].ready()) return;
      script[next].act();
      log += std::string(script[next].what) + " ";
      ++next;
      notBefore = Time::unscaledTime() + kLook;
    };
    test::RunPlayerWindow(rt, options, 120);
    EXPECT_EQ(next, script.size()) << "the script stopped before its end: " << log;
    return log;
  }
};

// Ready once the in-game view is up and its swing pointer moves between two looks.
std::function<bool()> Swinging() {
  auto lastRoll = std::make_shared<std::optional<float>>();
  return [lastRoll] {
    auto* ingame = dynamic_cast<IngameView*>(ShownView("Ingame"));
    SwingController* swing = ingame ? ingame->swingController.get() : nullptr;
    if (!swing || !swing->gameObject().activeInHierarchy() || !swing->cursor || !ingame->homeBtn->isInteractable()) {
      lastRoll->reset();
      return false;
    }
    const float roll = swing->cursor->localEulerAngles().z;
    const bool moved = lastRoll->has_value() && **lastRoll != roll;
    *lastRoll = roll;
    return moved;
  };
}

// Return on the main menu, or a click on START.
std::vector<Act> StartFromTheMenu(Hand& hand) {
  return {{"start", [] { return ShownView("MainMenu") != nullptr; },
           [&hand] {
             auto* menu = dynamic_cast<MainMenuView*>(ShownView("MainMenu"));
             hand.Press(SDLK_RETURN, CentreOf(*menu->startBtn));
           }},
          {"up", [] { return true; }, [&hand] { hand.Release(); }}};
}

IngameView* Ingame() { return ViewManager::Ins()->FindView<IngameView>("Ingame"); }

}  // namespace

// HOME while the pointer swings goes back to the main menu with the swing
// control off: a press where the dial was (or its key) starts no run behind the menu.
TEST_F(InGameButtonsByHand, HomeWhileAimingLeavesNoSwingControlOverTheMainMenu) {
  for (const HandCase& c : kHands) {
    SCOPED_TRACE(c.name);
    test::TempDataDir data;
    Hand hand(c.keyboard);
    Vector2 dial;
    bool swingLeft = true, startedBehindMenu = true;
    double menuBackAt = 0;
    std::vector<Act> script = StartFromTheMenu(hand);
    script.insert(script.end(), {
                                    {"home", Swinging(),
                                     [&] {
                                       dial = CentreOf(*Ingame()->swingController);
                                       hand.Press(SDLK_ESCAPE, CentreOf(*Ingame()->homeBtn));
                                     }},
                                    {"up", [] { return true; }, [&] { hand.Release(); }},
                                    {"menu", [] { return ShownView("MainMenu") != nullptr; },
                                     [&] { menuBackAt = Time::unscaledTime(); }},
                                    {"dial", [&] { return Time::unscaledTime() > menuBackAt + 1; },
                                     [&] {
                                       swingLeft = FindObjectOfType<SwingController>() != nullptr;
                                       hand.Press(SDLK_SPACE, dial);
                                     }},
                                    {"up", [] { return true; }, [&] { hand.Release(); }},
                                    {"look", [&] { return Time::unscaledTime() > menuBackAt + 2.5; },
                                     [&] { startedBehindMenu = FindObjectOfType<GameManager>()->Started(); }},
                                });
    const std::string log = Play(1, script);  // a fresh player: the first level's tutorial is on
    EXPECT_FALSE(swingLeft) << "no swing control is left over the main menu; " << log;
    EXPECT_FALSE(startedBehindMenu) << "the press started a run behind the menu; " << log;
  }
}

// RESTART (or R) after a diamond was picked up: the counter shows the fresh
// level's count, not the abandoned try's.
TEST_F(InGameButtonsByHand, TheInGameRestartDrawsTheDiamondCountAfresh) {
  for (const HandCase& c : kHands) {
    SCOPED_TRACE(c.name);
    test::TempDataDir data;
    Hand hand(c.keyboard);
    std::string before, after;
    int countAfter = -1;
    auto counter = [] { return Ingame()->GetComponentInChildren<CoinUpdator>()->coinTxt->text; };
    std::vector<Act> script = StartFromTheMenu(hand);
    script.insert(script.end(),
                  {
                      // The pick-up itself, as a diamond the runner touches reports it.
                      {"diamond", Swinging(), [] { FindObjectOfType<GameManager>()->OnCharacterGetDiamond(nullptr); }},
                      {"restart", [] { return true; },
                       [&] {
                         before = counter();
                         hand.Press(SDLK_r, CentreOf(*Ingame()->restartBtn));
                       }},
                      {"up", [] { return true; }, [&] { hand.Release(); }},
                      {"look", [] { return ShownView("Ingame") != nullptr; },
                       [&] {
                         after = counter();
                         countAfter = FindObjectOfType<GameManager>()->DiamondCount();
                       }},
                  });
    const std::string log = Play(2, script);
    EXPECT_EQ(before, "1") << log;
    EXPECT_EQ(countAfter, 0) << "the restart began the level afresh; " << log;
    EXPECT_EQ(after, "0") << "the abandoned try's diamond is gone from the counter; " << log;
  }
}
