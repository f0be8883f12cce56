// The keyboard alone through the full-screen ads: levels 1 to 5 played with
// Return and Space in the window, the interstitials after NEXT from level 3 on
// closed by key once their close button shows. Esc pressed while an ad counts
// down must neither close it nor quit the game.
#include <SDL.h>
#include <gtest/gtest.h>

#include <iostream>
#include <memory>

#include "GameTypes.h"
#include "app/desktop/TestAdOverlay.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/Runtime.h"
#include "gameplay/UserSaveData.h"
#include "gameplay/screens/EndGameView.h"
#include "sdk/ads/AdsSimulation.h"
#include "support/PlayRobot.h"
#include "support/TempDataDir.h"
#include "support/WindowHands.h"
#include "support/WindowInput.h"

using namespace strikeline;
using namespace strikeline::desktop;

namespace {

// Taps a key: down this frame, up the next.
class KeyTap {
 public:
  bool busy() const { return held_ != SDLK_UNKNOWN; }
  void Down(SDL_Keycode key) {
    held_ = key;
    test::PushKey(SDL_KEYDOWN, key);
  }
  void Up() {
    test::PushKey(SDL_KEYUP, held_);
    held_ = SDLK_UNKNOWN;
  }

 private:
  SDL_Keycode held_ = SDLK_UNKNOWN;
};

}  // namespace

TEST(KeyboardThroughAdsTest, TheKeyboardPlaysLevelsOneToFiveThroughTheirInterstitials) {
  STRIKELINE_SKIP_WITHOUT_DISPLAY();
  test::TempDataDir data;
  RuntimeSettings settings;
  settings.headless = false;
  Runtime rt(settings);
  RegisterGameTypes();
  ASSERT_TRUE(SceneManager::LoadScene("Boot"));
  TestAdOverlay::Install();
  auto& ads = sdk::ads::AdsSimulation::Get();

  test::KeyboardHand hand;
  auto robot = std::make_unique<test::PlayRobot>(hand, &std::cout);
  KeyTap tap;
  int adsClosed = 0;
  int escapesInCountdown = 0;
  bool adWasUp = false;
  int settle = 0;
  int savedLevel = 0;
  int levelPlayed = 1;
  int retryAds = 0;  // a slow machine can lose a turn; RETRY asks for an ad too
  std::string log;
  PlayOptions options = test::PlayerWindow();
  options.beforeStep = [&] {
    if (tap.busy()) return tap.Up();
    const bool covering = TestAdOverlay::Covering();
    if (adWasUp && !covering) {
      ++adsClosed;
      settle = 20;  // the menu comes back before the robot looks again
    }
    adWasUp = covering;
    if (covering) {
      if (!ads.CanClose()) {
        if (escapesInCountdown++ == 0) tap.Down(SDLK_ESCAPE);  // too early: nothing happens
      } else {
        tap.Down(adsClosed % 2 == 0 ? SDLK_RETURN : SDLK_ESCAPE);
      }
      return;
    }
    if (settle > 0) {
      --settle;
      return;
    }
    if (!robot->done()) return robot->Act();
    const std::string played = robot->log();
    log += played + "| ";
    if (levelPlayed >= EndGameView::kRetryInterstitialFrom)
      for (size_t at = played.find("retry@"); at != std::string::npos; at = played.find("retry@", at + 1)) ++retryAds;
    savedLevel = UserSaveData::Ins()->level;
    levelPlayed = savedLevel;
    if (savedLevel > 5) return rt.Quit();
    robot = std::make_unique<test::PlayRobot>(hand, &std::cout);
  };
  EXPECT_TRUE(test::RunPlayerWindow(rt, options, 280)) << "levels 1 to 5 were not won in time: " << log;
  EXPECT_EQ(savedLevel, 6) << log;
  EXPECT_GE(escapesInCountdown, 1) << "no ad was seen counting down";
  // NEXT asks for one from level 3 on: after levels 2, 3, 4 and 5.
  EXPECT_EQ(adsClosed, 4 + retryAds) << log;
}
