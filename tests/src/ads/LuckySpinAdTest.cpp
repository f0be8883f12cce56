// The lucky spin's ad wheel with the ad networks running: during the free
// spin's cool-down its ad button shows a rewarded ad, and the wheel spins only
// when the reward is granted.
#include <gtest/gtest.h>

#include <optional>

#include "GameTypes.h"
#include "_Core/Scripts/Features/LuckySpin/SpinDriver.h"
#include "_Core/Scripts/Features/LuckySpin/UISpinController.h"
#include "_Core/Scripts/UserData/UserCurrency.h"
#include "ads/AdsManager.h"
#include "ads/AdsTestSupport.h"
#include "engine/assets/Resources.h"
#include "gameplay/UserSaveData.h"
#include "sdk/ads/AdsSimulation.h"
#include "support/TempDataDir.h"

using namespace strikeline;
using strikeline::test::QuickNetworks;

namespace {

// Opens the lucky spin wheel in the real game scene with simulated ad networks and presses its ad
// button. OpenAdWheel has to come first: it starts the ads, loads the scene and uses up the free
// spin, since the ad button belongs to the cool-down after it. The tests then follow the wheel
// through an ad that grants its reward and one that fails.
class LuckySpinAd : public ::testing::Test {
 protected:
  void SetUp() override {
    data_.emplace();
    RegisterGameTypes();
  }
  void TearDown() override {
    // The run goes first, so that anything it still writes on shutdown finds the temporary data
    // folder in place.
    run_.reset();
    data_.reset();
  }
  UISpinController* OpenAdWheel(const sdk::ads::AdNetworksSettings& settings) {
    sdk::ads::AdsSimulation::Get().Configure(settings);
    AdsManager::Ins()->InitAds();
    UserSaveData::Ins()->haveTutorial = false;
    EXPECT_TRUE(Resources::LoadSceneInto("Game"));
    // Gives the first ad loads, delayed by 0.1 seconds each, time to arrive before the wheel is
    // opened.
    run_->StepSeconds(1);
    UISpinController* wheel = SpinDriver::Open("Free Wheel");
    if (!wheel) return nullptr;
    const SpinReport free = SpinDriver::Spin(*wheel);  // the free spin starts the cool-down
    EXPECT_TRUE(free.ok() && !free.viaAd) << free.error;
    run_->StepSeconds(0.5);
    return wheel;
  }
  std::optional<test::TempDataDir> data_;  // while a test runs
  std::unique_ptr<Runtime> run_ = std::make_unique<Runtime>();
};

TEST_F(LuckySpinAd, TheAdButtonSpinsAfterARewardedAdThatGrantsItsReward) {
  UISpinController* wheel = OpenAdWheel(QuickNetworks());
  ASSERT_NE(wheel, nullptr);
  ASSERT_TRUE(wheel->adButton->gameObject().activeSelf());
  wheel->adButton->Press();
  EXPECT_EQ(AdsManager::Ins()->Trace().LastRequestNetwork(), AdsManager::AdsNetwork::UNITY);
  EXPECT_TRUE(sdk::ads::AdsSimulation::Get().Showing());
  EXPECT_FALSE(wheel->SpinTween()) << "no spin while the ad is up";
  // The wait spans the one-second ad as well as the spin, because the wheel counts as spinning
  // from the press of the button.
  ASSERT_TRUE(run_->StepUntil([wheel] { return !wheel->Spinning(); }, SpinDriver::kSpinLimit));
  EXPECT_TRUE(wheel->WatchAdSpin());
  EXPECT_NE(wheel->SelectedItem(), nullptr) << "spun after the ad";
}

TEST_F(LuckySpinAd, AnAdThatIsNotWatchedToItsEndGivesNoSpinAndTheButtonsBack) {
  auto settings = QuickNetworks();
  // Every show on this network fails, so the press leads to an ad request but no reward.
  settings.unity.behaviour.showFailure = 1;
  UISpinController* wheel = OpenAdWheel(settings);
  ASSERT_NE(wheel, nullptr);
  const double before = UserCurrency::Ins()->Cash()->Value();
  wheel->adButton->Press();
  run_->StepSeconds(1);
  EXPECT_FALSE(wheel->Spinning());
  EXPECT_FALSE(wheel->SpinTween());
  EXPECT_TRUE(wheel->adButton->gameObject().activeSelf()) << "the player may try again";
  // Unchanged cash confirms that no prize was paid out.
  EXPECT_EQ(UserCurrency::Ins()->Cash()->Value(), before);
}

}  // namespace
