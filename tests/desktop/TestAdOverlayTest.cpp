// The test-ad overlay in a real window: the full-screen ad names its network,
// ignores clicks until its time is up, and then closes through a real mouse
// click on its close button (SDL events pushed into the window's queue), which
// ends the request that showed it and gives the game back its time scale.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "GameTypes.h"
#include "ads/AdsManager.h"
#include "app/desktop/GameInput.h"
#include "app/desktop/PlayWindow.h"
#include "app/desktop/Screenshot.h"
#include "app/desktop/TestAdOverlay.h"
#include "app/desktop/UiPass.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/ads/AdsSimulation.h"
#include "support/WindowInput.h"

using namespace strikeline;
using namespace strikeline::desktop;

TEST(WindowSmoke, TheTestAdClosesThroughARealClickOnItsButtonOnceItsTimeIsUp) {
  STRIKELINE_SKIP_WITHOUT_DISPLAY();
  RegisterGameTypes();
  Runtime rt;
  auto settings = sdk::ads::AdNetworksSettings::Defaults();
  for (auto* n : {&settings.admob, &settings.applovin, &settings.unity}) {
    n->behaviour.latency = 0.1;
    n->behaviour.adSeconds = 1.5;
  }
  settings.unity.behaviour.fill = 0;  // ADMOB serves, and pauses the game
  auto& sim = sdk::ads::AdsSimulation::Get();
  sim.Configure(settings);
  TestAdOverlay* overlay = TestAdOverlay::Install();
  AdsManager::Ins()->InitAds();
  rt.StepSeconds(1);
  int answers = 0;
  AdsManager::Ins()->ShowInterstitial(true, [&] { ++answers; });
  ASSERT_TRUE(sim.Showing());
  rt.StepFrames(2);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_EQ(overlay->networkLabel->text, "served by ADMOB");

  // A picture of the ad while it waits for its time.
  auto ui = std::make_shared<UiPass>();
  const auto png = std::filesystem::path(::testing::TempDir()) / "test-ad.png";
  SaveScreenshot(rt, {png.string(), 540, 960, {ui}});
  EXPECT_TRUE(std::filesystem::exists(png));

  PlayOptions o = test::TestWindow(3000);
  // The ad's time runs on the clock: frames at the display's pace, not as fast
  // as frames that draw nothing new go.
  o.vsync = true;
  o.overlays.push_back(ui);
  WireGameInput(o, nullptr);  // the window's own input path
  int frame = 0;
  bool earlyClickIgnored = false, clicked = false;
  Vector2 button;
  o.beforeStep = [&] {
    ++frame;
    auto* rect = overlay->closeButton->GetComponent<RectTransform>();
    button = rect->GetWorldRect().center();
    if (frame == 2) test::PushClickAt(button);  // its time is not up: no button there yet
    if (frame == 4) earlyClickIgnored = sim.Showing().has_value();
    if (!clicked && frame > 4 && overlay->closeButton->activeSelf()) {
      test::PushClickAt(button);
      clicked = true;
    }
    if (clicked && !sim.Showing() && answers == 1) {
      test::PushQuit();
    }
  };
  EXPECT_EQ(RunPlayWindow(rt, o), 0);
  EXPECT_TRUE(earlyClickIgnored);
  EXPECT_TRUE(clicked);
  EXPECT_FALSE(sim.Showing()) << "the click on the close button closed it";
  EXPECT_EQ(answers, 1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_LT(frame, 3000);
}
