// The lucky spin: the weighted draw, the wheel's and the pointer's end angles,
// the texts of the segments and the odds table, and the shipped wheels spun
// through their buttons (prices, the premium window, the free spin's cool-down,
// closing mid-spin).
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "GameTypes.h"
#include "_Core/Scripts/Features/LuckySpin/SpinDriver.h"
#include "_Core/Scripts/Features/LuckySpin/SpinSetting.h"
#include "_Core/Scripts/Features/LuckySpin/UISpinController.h"
#include "_Core/Scripts/Features/LuckySpin/UISpinInfo.h"
#include "_Core/Scripts/Features/LuckySpin/UISpinItem.h"
#include "_Core/Scripts/UserData/Timer.h"
#include "_Core/Scripts/UserData/UserCurrency.h"
#include "engine/assets/Resources.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/util/Random.h"
#include "framework/ui/DialogManager.h"
#include "gameplay/UserSaveData.h"
#include "sdk/analytics/Outbox.h"
#include "support/TempDataDir.h"

using namespace strikeline;

namespace {

class LuckySpinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The data folder is made here but the runtime is already built as a member, so the runtime
    // must not touch saved data before this point. TearDown() ends the runtime before the folder
    // goes.
    data_.emplace();
    RegisterGameTypes();
    // A fixed seed makes the draws repeat from run to run, so the share tolerances cannot fail by
    // chance.
    Random::InitState(12);
  }
  void TearDown() override {
    run_.reset();
    data_.reset();
  }
  void LoadGame() {
    // Switched off before the scene loads, so that no tutorial gets in the way of the wheels.
    UserSaveData::Ins()->haveTutorial = false;
    ASSERT_TRUE(Resources::LoadSceneInto("Game"));
    run_->StepFrames(2);
  }
  static double Cash() { return UserCurrency::Ins()->Cash()->Value(); }
  // Adds the difference instead of setting a value: from 100 to 49 it adds -51. Going through
  // AddValue() means that observers such as the spin button hear of the change.
  static void SetCash(double v) { UserCurrency::Ins()->Cash()->AddValue(v - Cash(), true); }

  // A wheel of its own with segments of these ratios, registered in ratio order.
  std::vector<UISpinItem*> MakeWheel(const std::vector<int>& ratios) {
    SpinConfig config;
    config.id = 4242;
    for (int r : ratios) {
      SpinItemConfig item;
      item.ratio = r;
      config.spinItems.push_back(item);
    }
    // Stores a copy, so the configuration must be complete by now. It also comes before the wheel,
    // which refers to it by spinId alone.
    SpinSetting::Ins()->spins.push_back(config);
    auto* wheel = GameObject::Create("Wheel")->AddComponent<UISpinController>();
    wheel->spinId = config.id;
    std::vector<UISpinItem*> items;
    for (const SpinItemConfig& c : config.spinItems) {
      auto* item = GameObject::Create("Segment")->AddComponent<UISpinItem>();
      item->spinController = wheel;
      // The segment knows its configuration only by this id, which comes with the SpinItemConfig
      // and is not set by hand here.
      item->spinItemId = c.id;
      wheel->AddSpinItem(item);
      items.push_back(item);
    }
    return items;
  }

  std::optional<test::TempDataDir> data_;  // while a test runs
  std::unique_ptr<Runtime> run_ = std::make_unique<Runtime>();
};

}  // namespace

TEST_F(LuckySpinTest, TheDrawWalksTheSegmentsByRatioAndTheTopEndGivesTheSmallest) {
  // The running sums are 10, 40 and 100. A segment takes the values below its own sum, so 9.99 is
  // still the first and exactly 10 already the second. A draw of 100 lies beyond all of them and
  // falls back to the segment with the smallest ratio.
  const std::vector<UISpinItem*> items = MakeWheel({10, 30, 60});
  struct Case {
    float r;
    int segment;
  };
  for (const Case& c :
       {Case{0, 0}, Case{9.99f, 0}, Case{10, 1}, Case{39.99f, 1}, Case{40, 2}, Case{99.99f, 2}, Case{100, 0}}) {
    SCOPED_TRACE(c.r);
    EXPECT_EQ(UISpinController::Pick(items, c.r), items[c.segment]);
  }
  // Drawn many times, the shares follow the ratios.
  int counts[3] = {0, 0, 0};
  UISpinController* wheel = items[0]->spinController.get();
  // About 300, 900 and 1800 hits are expected; the tolerance of 0.03 allows the first segment 90
  // more or fewer.
  for (int i = 0; i < 3000; ++i) {
    UISpinItem* picked = wheel->CalculateSelectedItem();
    for (int k = 0; k < 3; ++k) counts[k] += picked == items[k];
  }
  EXPECT_NEAR(counts[0] / 3000.0, 0.1, 0.03);
  EXPECT_NEAR(counts[1] / 3000.0, 0.3, 0.04);
  EXPECT_NEAR(counts[2] / 3000.0, 0.6, 0.04);
}

TEST_F(LuckySpinTest, EndAnglesOfTheWheelAndOfThePointer) {
  // Ten full turns are -3600; taking off the segment's 90 and the jitter of 5 gives -3695.
  EXPECT_FLOAT_EQ(UISpinController::SelfSpinTarget(0, 90, 5, 10), -3695);
  // Adding the segment's own 90 gives -3605. fmod keeps the sign and leaves -5, which becomes 355
  // once 360 is added.
  const float rest = std::fmod(-3695.0f + 90.0f, 360.0f) + 360.0f;
  EXPECT_FLOAT_EQ(rest, 355) << "the segment rests at -p";
  // The pointer turns clockwise ten times and on to the segment plus the jitter.
  for (float from : {0.0f, 200.0f, 94.0f}) {
    // From 200 the pointer makes ten turns and then 105 degrees more to reach 95, ending at -3505.
    // From 94 it may not step forward by one degree but has to go 359 the other way, just inside
    // the limit of eleven turns.
    const float end = UISpinController::CursorSpinTarget(from, 90, 5, 10);
    EXPECT_LE(end, from - 3600);
    EXPECT_GT(end, from - 3960);
    // The end angle is negative, so the remainder is shifted by 360 and reduced again to bring it
    // into 0 to 360.
    EXPECT_NEAR(std::fmod(std::fmod(end, 360.0f) + 360.0f, 360.0f), 95, 1e-3);
  }
}

TEST_F(LuckySpinTest, SegmentAmountsRoundHalfToEvenAndOddsShowTheirPercent) {
  EXPECT_EQ(UISpinItem::AmountText(2.5, 1), "2");
  EXPECT_EQ(UISpinItem::AmountText(3.5, 1), "4");
  EXPECT_EQ(UISpinItem::AmountText(500, 3), "1,500");
  EXPECT_EQ(UISpinInfo::PercentText(0.125f, true), "12.50%");
  // 12.5 becomes 13 here, whereas the amounts above round a half to the even neighbour.
  EXPECT_EQ(UISpinInfo::PercentText(0.125f, false), "13%");
  // With decimals the whole part is padded to two digits.
  EXPECT_EQ(UISpinInfo::PercentText(0.05f, true), "05.00%");

  SpinConfig config;
  // The two amounts of 50 tie. The segments are told apart by the ids they are created with, so
  // just one of them may count as the biggest.
  for (double amount : {10.0, 50.0, 50.0, 20.0}) {
    SpinItemConfig item;
    item.reward.amount = amount;
    config.spinItems.push_back(item);
  }
  EXPECT_TRUE(config.IsBiggestReward(config.spinItems[1].id)) << "the first of the greatest";
  EXPECT_FALSE(config.IsBiggestReward(config.spinItems[2].id));
  EXPECT_FALSE(config.IsBiggestReward(config.spinItems[0].id));
}

TEST_F(LuckySpinTest, APaidSpinInsideThePremiumWindowCostsThePremiumPriceAndPaysTimesTheMultiplier) {
  LoadGame();
  SetCash(1000);
  UISpinController* wheel = SpinDriver::Open("Cash Wheel");
  ASSERT_NE(wheel, nullptr);
  const SpinConfig& config = *wheel->Config();
  ASSERT_FALSE(config.watchAd);
  ASSERT_NE(wheel->PremiumTimer(), nullptr);
  // The window is still closed, so the first spin costs the normal price. That spin opens it, and
  // the second is then charged the premium price.
  EXPECT_FALSE(wheel->PremiumTimer()->Started());

  const SpinReport first = SpinDriver::Spin(*wheel);
  ASSERT_TRUE(first.ok()) << first.error;
  EXPECT_FALSE(first.premium);
  EXPECT_EQ(first.charged, config.cost.value);
  EXPECT_DOUBLE_EQ(first.balanceAfter, 1000 - first.charged + first.paid);
  EXPECT_TRUE(wheel->PremiumTimer()->Started()) << "every spin opens the window";
  // The resting angle: the chosen segment within the padding of the pointer at 0.
  float at = wheel->SelectedItem()->transform().eulerAngles().z;
  // Folds the angle into -180 to 180, so that 350 counts as 10 degrees from the pointer and not as
  // 350.
  if (at > 180) at -= 360;
  EXPECT_LE(std::fabs(at), wheel->anglePadding + 0.01f);

  // Inside the window the segments show their amounts times the multiplier.
  for (UISpinItem* item : wheel->SpinItems()) {
    EXPECT_FLOAT_EQ(item->Multiply(), config.multiplyValue);
    EXPECT_EQ(item->amountText->text, UISpinItem::AmountText(item->Config()->reward.amount, config.multiplyValue));
  }
  const SpinReport second = SpinDriver::Spin(*wheel);
  ASSERT_TRUE(second.ok()) << second.error;
  EXPECT_TRUE(second.premium);
  EXPECT_EQ(second.charged, config.premiumCost.value);
  const SpinItemConfig* item = config.Find(second.segmentId);
  ASSERT_NE(item, nullptr);
  // The payout is worked out again from the segment that was drawn, so the check holds whichever
  // one comes up.
  EXPECT_DOUBLE_EQ(second.paid, item->reward.amount * config.multiplyValue);
  EXPECT_DOUBLE_EQ(second.balanceAfter, first.balanceAfter - second.charged + second.paid);
}

TEST_F(LuckySpinTest, ASpinTheButtonDoesNotTakeChargesNothing) {
  LoadGame();
  // One short of the price of 50: the button must be disabled, and a spin tried anyway must report
  // an error and leave the balance alone.
  SetCash(49);
  UISpinController* wheel = SpinDriver::Open("Cash Wheel");
  ASSERT_NE(wheel, nullptr);
  EXPECT_FALSE(wheel->spinButton->isInteractable());
  const SpinReport refused = SpinDriver::Spin(*wheel);
  EXPECT_FALSE(refused.ok());
  EXPECT_DOUBLE_EQ(Cash(), 49);
  SetCash(50);
  EXPECT_TRUE(wheel->spinButton->isInteractable()) << "the balance notification makes it clickable";
}

TEST_F(LuckySpinTest, TheFreeWheelSpinsFreeOnceThenThroughTheAdButtonUntilTheCoolDownEnds) {
  LoadGame();
  UISpinController* wheel = SpinDriver::Open("Free Wheel");
  ASSERT_NE(wheel, nullptr);
  ASSERT_TRUE(wheel->Config()->watchAd);
  const SpinReport free = SpinDriver::Spin(*wheel);
  ASSERT_TRUE(free.ok()) << free.error;
  EXPECT_FALSE(free.viaAd);
  EXPECT_EQ(free.charged, 0);
  // No cash is set in this test, so the balance starts at 0 and afterwards equals the prize.
  EXPECT_DOUBLE_EQ(free.balanceAfter, free.paid);
  ASSERT_NE(wheel->FreeTimer(), nullptr);
  EXPECT_TRUE(wheel->FreeTimer()->Started());
  EXPECT_FALSE(wheel->spinButton->gameObject().activeSelf());
  EXPECT_TRUE(wheel->adButton->gameObject().activeSelf());

  // No host shows advertisements here: the ad button spins at once.
  const SpinReport viaAd = SpinDriver::Spin(*wheel);
  ASSERT_TRUE(viaAd.ok()) << viaAd.error;
  EXPECT_TRUE(viaAd.viaAd);
  EXPECT_DOUBLE_EQ(viaAd.balanceAfter, free.paid + viaAd.paid);

  // A host that shows an ad runs the spin when the ad is over.
  std::function<void()> afterAd;
  // Stands in for a host that shows advertisements by keeping the action for later. Until it is
  // called the wheel counts as spinning, which stops a second spin, but has no tween running.
  wheel->onRequestAd = [&afterAd](std::function<void()> action) { afterAd = std::move(action); };
  wheel->adButton->Press();
  run_->StepSeconds(1);
  ASSERT_TRUE(afterAd);
  EXPECT_TRUE(wheel->Spinning());
  EXPECT_FALSE(wheel->SpinTween()) << "waits for the advertisement";
  afterAd();
  // The limit ends the wait if the wheel never stops, so a hang shows up as a failure.
  EXPECT_TRUE(run_->StepUntil([wheel] { return !wheel->Spinning(); }, SpinDriver::kSpinLimit));
}

TEST_F(LuckySpinTest, ClosingTheWheelMidSpinFinishesThePaidSpinAtOnce) {
  LoadGame();
  SetCash(100);
  UISpinController* wheel = SpinDriver::Open("Cash Wheel");
  ASSERT_NE(wheel, nullptr);
  wheel->spinButton->Press();
  run_->StepSeconds(1);
  ASSERT_TRUE(wheel->Spinning());
  EXPECT_DOUBLE_EQ(Cash(), 50) << "paid when the spin starts";
  // Read before the close, to know which segment is owed. The premium window was not open when
  // this spin began, so the plain amount is expected, without the multiplier.
  const SpinItemConfig* chosen = wheel->SelectedItem()->Config();
  SpinDriver::Close();
  EXPECT_FALSE(wheel->Spinning());
  EXPECT_DOUBLE_EQ(Cash(), 50 + chosen->reward.amount) << "the drawn segment is paid, not lost";
  // Shown again, the wheel takes spins as before.
  ASSERT_EQ(SpinDriver::Open("Cash Wheel"), wheel);
  // The same wheel object is shown again, so anything the interrupted spin had hidden must have
  // been put back.
  EXPECT_TRUE(wheel->spinButton->gameObject().activeSelf());
}

TEST_F(LuckySpinTest, APaidSpinReportsTheSpendAndThePayoutToAnalytics) {
  LoadGame();
  SetCash(100);
  UISpinController* wheel = SpinDriver::Open("Cash Wheel");
  ASSERT_NE(wheel, nullptr);
  const SpinReport spin = SpinDriver::Spin(*wheel);
  ASSERT_TRUE(spin.ok()) << spin.error;
  std::vector<std::string> events;
  for (const std::string& line : sdk::AnalyticsOutbox::SentThisRun("gameanalytics"))
    events.push_back(nlohmann::json::parse(line)["event"]);
  // Searches the list instead of comparing it whole, since other events may be sent in the same
  // run.
  EXPECT_NE(std::find(events.begin(), events.end(), "Sink:Cash:LuckySpin:Cash Wheel"), events.end());
  EXPECT_NE(std::find(events.begin(), events.end(), "Source:Cash:LuckySpin:Cash Wheel"), events.end());
}

TEST_F(LuckySpinTest, ASpinnersSpeedIsItsAxisAndOnlyPaddedAxesDrawRandom) {
  // Seeds the generator, creates a spinner and returns the next random value. If that equals the
  // first value of the same seed, the spinner has drawn nothing.
  auto nextDrawAfter = [](Vector3 padding) {
    Random::InitState(9);
    GameObject* g = GameObject::Create("Rays");
    // Kept inactive while the fields are filled in, because Awake works out the speed and would
    // otherwise see the default axis and padding.
    g->SetActive(false);
    Spinner* spinner = g->AddComponent<Spinner>();
    spinner->axis = {0, 0, -15};
    spinner->axisPadding = padding;
    g->SetActive(true);  // created as a screen creates it: Awake with its fields set
    const Vector3 speed = spinner->Speed();
    EXPECT_EQ(speed.x, 0);
    EXPECT_EQ(speed.y, 0);
    // The padding is also the tolerance: with 0 the speed must be exactly -15, with 4 it may lie
    // between -19 and -11.
    EXPECT_NEAR(speed.z, -15, padding.z);
    return Random::Value();
  };
  Random::InitState(9);
  const float untouched = Random::Value();
  EXPECT_EQ(nextDrawAfter({0, 0, 0}), untouched) << "a decoration leaves the seeded stream as it was";
  EXPECT_NE(nextDrawAfter({0, 0, 4}), untouched);
}
