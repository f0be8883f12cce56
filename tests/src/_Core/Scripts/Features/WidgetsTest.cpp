// The reward, achievement and timer widgets, built as a screen would place them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "_Core/Scripts/Features/Achievements/AchievementGroupItem.h"
#include "_Core/Scripts/Features/Achievements/AchievementHandler.h"
#include "_Core/Scripts/Features/Achievements/UIAchievement.h"
#include "_Core/Scripts/Features/Achievements/UIAchievementItem.h"
#include "_Core/Scripts/Features/Rewards/UIReward.h"
#include "_Core/Scripts/Features/Timers/TickTimer.h"
#include "_Core/Scripts/Features/Timers/UITimer.h"
#include "_Core/Scripts/UserData/UserAchievement.h"
#include "_Core/Scripts/UserData/UserCurrency.h"
#include "_Core/Scripts/UserData/UserTimer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "src/_Core/ProfileTestSupport.h"

namespace strikeline::test {
namespace {

using nlohmann::json;

// The ids only have to agree within this file: achievements 101 and 102 sit in group 10 and 201 in
// group 20, while 31 to 33 are timers with durations of 90, 7200 and 60 seconds.
constexpr int kCashId = 1, kGroup = 10, kOther = 20;
constexpr int kTen = 101, kNext = 102, kElsewhere = 201;
constexpr int kPlain90 = 31, kLong = 32, kGrow = 33;

// Each goal asks for an amount of cash and pays 2.5 cash plus one skin. The fraction is deliberate
// input for both the badge text "2.5" and the balance after a claim. An unlockBy of -1 means no
// other achievement has to come first, so such a goal is listed at once.
json Goal(int id, int group, double require, int unlockBy = -1) {
  return {{"id", id},
          {"name", "goal " + std::to_string(id)},
          {"groupId", group},
          {"unlockById", unlockBy},
          {"require", {{"type", 0}, {"requireId", kCashId}, {"require", require}}},
          {"rewards", json::array({{{"type", 0}, {"rewardId", kCashId}, {"amount", 2.5}},
                                   {{"type", 1}, {"rewardId", kSkinB}, {"amount", 1}}})}};
}

// The new object is parented before the component is added, so under an inactive parent the
// component never sits on an object that is active in the scene.
template <class T>
T* Child(GameObject& parent, const std::string& name) {
  GameObject* g = GameObject::Create(name);
  g->transform().SetParent(&parent.transform(), false);
  return g->AddComponent<T>();
}

class WidgetsTest : public ProfileTest {
 protected:
  // The order matters: the settings are written before NewRun so that the run finds them, and the
  // cash is brought to 0 before any list exists, which is why the first entry reads "0/10". The
  // templates are plain members made again for each test.
  WidgetsTest() {
    WriteCatalogue();  // Cash starts at 30
    // Achievement 102 names 101 as its unlocker, so group 10 begins with one visible entry and
    // gains the second only when 101 is claimed.
    WriteAsset(
        "AchievementSetting",
        {{"type", "AchievementSetting"},
         {"groups",
          json::array(
              {{{"id", kGroup},
                {"name", "Main"},
                {"achievements", json::array({Goal(kTen, kGroup, 10), Goal(kNext, kGroup, 5, kTen)})}},
               {{"id", kOther}, {"name", "Other"}, {"achievements", json::array({Goal(kElsewhere, kOther, 1)})}}})}});
    WriteAsset(
        "TimerSetting",
        {{"type", "TimerSetting"},
         {"timers",
          json::array(
              {{{"id", kPlain90}, {"name", "Ninety"}, {"duration", 90}},
               {{"id", kLong}, {"name", "Long"}, {"duration", 7200}},
               {{"id", kGrow}, {"name", "Grow"}, {"duration", 60}, {"expandable", true}, {"maxDuration", 200}}})}});
    NewRun();
    UserCurrency::Ins()->Cash()->AddValue(-30, true);  // from 0
    // The result is dropped because the call is made only to bring the handler into being before a
    // test builds a list.
    AchievementHandler::Ins();
    // The entry template, inactive as a screen keeps it.
    entryTemplate = GameObject::Create("Entry");
    entryTemplate->SetActive(false);
    UIAchievementItem* item = entryTemplate->AddComponent<UIAchievementItem>();
    item->nameText = Child<Text>(*entryTemplate, "Name");
    item->progressText = Child<Text>(*entryTemplate, "Progress");
    item->claimedText = Child<Text>(*entryTemplate, "Claimed");
    UIProgressBar* bar = Child<UIProgressBar>(*entryTemplate, "Bar");
    // The bar's image is a component of the bar's own object, not of a further child.
    bar->image = bar->gameObject().AddComponent<Image>();
    item->progressBar = bar;
    item->claimButton = Child<Button>(*entryTemplate, "Claim");
    rewardTemplate = GameObject::Create("Reward");
    rewardTemplate->SetActive(false);
    UIReward* reward = rewardTemplate->AddComponent<UIReward>();
    reward->icon = Child<Image>(*rewardTemplate, "Icon");
    reward->amountText = Child<Text>(*rewardTemplate, "Amount");
    // The reward template is handed over by pointer and is not a child of the entry template. The
    // first test counts the UIReward components among an entry's children, so a template placed
    // there would be counted as a badge.
    item->rewardTemplate = rewardTemplate;
  }
  // A list of the group made as a screen makes it.
  UIAchievement* MakeList(int groupId, bool showAll = false) {
    GameObject* g = GameObject::Create("List");
    // The object stays inactive until its fields are set, so whatever the list does on activation
    // already sees the group, the showAll flag and the template. Activated earlier, it would work
    // from the defaults.
    g->SetActive(false);
    UIAchievement* list = g->AddComponent<UIAchievement>();
    list->groupId = groupId;
    list->showAll = showAll;
    list->achievementTemplate = entryTemplate;
    g->SetActive(true);
    return list;
  }
  // Returns the live entries in child order. An object whose destruction was requested can still
  // hang under the list until it is really removed, so it is skipped; otherwise a claimed entry
  // would be counted beside its follow-up.
  std::vector<UIAchievementItem*> Entries(UIAchievement& list) {
    std::vector<UIAchievementItem*> out;
    for (Transform* c : list.transform().children())
      if (!c->gameObject().destroyRequested()) out.push_back(c->gameObject().GetComponent<UIAchievementItem>());
    return out;
  }
  // Reaches the wanted balance by adding the difference: after SetCash(7), SetCash(12) adds 5.
  // Going through AddValue matters because the entries redraw on that change, without a call from
  // the test.
  void SetCash(double v) { UserCurrency::Ins()->Cash()->AddValue(v - UserCurrency::Ins()->Cash()->Value(), true); }
  GameObject* entryTemplate = nullptr;
  GameObject* rewardTemplate = nullptr;
};

TEST_F(WidgetsTest, AnEntryShowsCappedProgressItsRewardsAndAClaimButtonThatPaysOnce) {
  UIAchievement* list = MakeList(kGroup);
  ASSERT_EQ(Entries(*list).size(), 1u) << "the locked follow-up is not listed";
  // This reference is read again after the claim has taken the entry off the list. The test steps
  // no frame in between, so keep it that way if you add to it.
  UIAchievementItem& entry = *Entries(*list)[0];
  EXPECT_EQ(entry.nameText->text, "goal 101");
  EXPECT_EQ(entry.progressText->text, "0/10");
  EXPECT_FALSE(entry.claimButton->gameObject().activeSelf()) << "hidden until it can be claimed";

  // Rewards: one badge per configured reward, amounts in the general form.
  std::vector<std::string> amounts;
  for (Transform* c : entry.transform().children())
    if (auto* badge = c->gameObject().GetComponent<UIReward>()) amounts.push_back(badge->amountText->text);
  EXPECT_THAT(amounts, ::testing::ElementsAre("2.5", "1"));

  // 7 of 10 gives a bar of 0.7 and leaves the claim out of reach; 12 of 10 is then capped, both in
  // the text and in the bar.
  SetCash(7);
  EXPECT_EQ(entry.progressText->text, "7/10");
  EXPECT_FLOAT_EQ(entry.progressBar->percent, 0.7f);
  EXPECT_FALSE(entry.claimButton->interactable);
  SetCash(12);
  EXPECT_EQ(entry.progressText->text, "10/10");
  EXPECT_FLOAT_EQ(entry.progressBar->percent, 1.0f);
  EXPECT_TRUE(entry.claimButton->gameObject().activeSelf());
  EXPECT_TRUE(entry.claimButton->interactable);

  Achievement* claimedBy = nullptr;
  entry.OnClaim = [&](Achievement* a) { claimedBy = a; };
  entry.claimButton->Press();
  EXPECT_EQ(claimedBy, UserAchievement::Ins()->FindById(kTen));
  // The requirement is a threshold and not a price: 12 plus the reward of 2.5 makes 14.5, with
  // nothing taken off for the 10.
  EXPECT_EQ(UserCurrency::Ins()->Cash()->Value(), 14.5);
  EXPECT_EQ(entry.claimedText->text, "Claimed");
  EXPECT_FALSE(entry.claimButton->interactable);
  entry.claimButton->Press();
  EXPECT_EQ(UserCurrency::Ins()->Cash()->Value(), 14.5) << "a claimed entry's button does nothing";

  // The claim removed the entry (it stays active, as hideOnClaimed is off) and the follow-up joined.
  const std::vector<UIAchievementItem*> after = Entries(*list);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0]->Achievement()->Id(), kNext);
  // The next list made shows the claimed one again, marked.
  UIAchievement* again = MakeList(kGroup);
  ASSERT_EQ(Entries(*again).size(), 2u);
  EXPECT_EQ(Entries(*again)[0]->claimedText->text, "Claimed");
  EXPECT_FALSE(Entries(*again)[0]->claimButton->interactable);
}

// The lists start with 101 in the main one, 201 in the other and both in the third; 102 is locked
// and appears in none.
TEST_F(WidgetsTest, ListsKeepToTheirGroupUnlessTheyShowAll) {
  UIAchievement* main = MakeList(kGroup);
  UIAchievement* other = MakeList(kOther);
  // The group id of -1 matches no group here, so it is showAll alone that fills this list.
  UIAchievement* all = MakeList(-1, true);
  EXPECT_EQ(Entries(*main).size(), 1u);
  EXPECT_EQ(Entries(*other).size(), 1u);
  EXPECT_EQ(Entries(*all).size(), 2u);
  // Hiding is seen by a list made afterwards. The lists already standing keep their entry for 201,
  // which is why the counts after the claim are still 1 for the other group and 2 for the list of
  // all.
  UserAchievement::Ins()->FindById(kElsewhere)->SetHide(true);
  EXPECT_EQ(Entries(*MakeList(kOther)).size(), 0u) << "hidden achievements are left out";

  SetCash(10);
  // The claim goes straight to the user data, not through a button, and the standing lists still
  // swap 101 for 102.
  UserAchievement::Ins()->DoClaim(kTen);
  EXPECT_EQ(Entries(*main).size(), 1u);   // 101 out, 102 in
  EXPECT_EQ(Entries(*other).size(), 1u);  // not its group
  EXPECT_EQ(Entries(*all).size(), 2u);
}

// OnSelect is a single callback set by assignment, while OnEvent takes subscribers. Both lists end
// with one id although the button is pressed twice, so the press before SetData raised neither.
TEST_F(WidgetsTest, AGroupButtonSelectsItsGroupOnceItHasOne) {
  GameObject* g = GameObject::Create("GroupButton");
  g->SetActive(false);
  AchievementGroupItem* item = g->AddComponent<AchievementGroupItem>();
  item->controller = g->AddComponent<Button>();
  item->nameText = Child<Text>(*g, "Name");
  g->SetActive(true);
  std::vector<int> selected, events;
  item->OnSelect = [&](int id) { selected.push_back(id); };
  item->OnEvent += [&](int id) { events.push_back(id); };
  item->controller->Press();
  EXPECT_TRUE(selected.empty()) << "no data yet";
  item->SetData(UserAchievement::Ins()->Groups()[1]);
  EXPECT_EQ(item->nameText->text, "Other");
  item->controller->Press();
  EXPECT_THAT(selected, ::testing::ElementsAre(kOther));
  EXPECT_THAT(events, ::testing::ElementsAre(kOther));
}

class TimerWidgetTest : public WidgetsTest {
 protected:
  // The tick source and the widget share one object, and every text, button and bar is wired
  // before activation. The interval of 0.5 s is what lets a step of 0.6 s in the tests cover a
  // tick.
  UITimer* MakeTimer(int timerId, bool inverse = false) {
    GameObject* g = GameObject::Create("Timer");
    g->SetActive(false);
    TickTimer* ticks = g->AddComponent<TickTimer>();
    ticks->SetInterval(0.5f);
    UITimer* ui = g->AddComponent<UITimer>();
    ui->timerId = timerId;
    ui->inverse = inverse;
    ui->timeText = Child<Text>(*g, "Time");
    ui->finishedText = Child<Text>(*g, "Done");
    ui->startButton = Child<Button>(*g, "Start");
    UIProgressBar* bar = Child<UIProgressBar>(*g, "Bar");
    bar->image = bar->gameObject().AddComponent<Image>();
    ui->progressBar = bar;
    UIProgressBar* buffer = Child<UIProgressBar>(*g, "Buffer");
    buffer->image = buffer->gameObject().AddComponent<Image>();
    ui->bufferProgressBar = buffer;
    g->SetActive(true);
    return ui;
  }
};

// The shown time is cut down to whole seconds first and the bar follows from that: 59.6 becomes
// 59, so the bar is (90 - 59) / 90 = 31/90 and the inverse one 59/90. Both widgets read the same
// timer.
TEST_F(TimerWidgetTest, ShowsWholeSecondsLeftInTheHourFormatAndTheProgressBothWays) {
  Timer& t = *UserTimer::Ins()->FindOrCreate(kPlain90);
  t.Start();
  run().wallClock.Advance(30.4);  // 59.6 s remain
  UITimer* ui = MakeTimer(kPlain90);
  UITimer* inverse = MakeTimer(kPlain90, true);
  ui->UpdateUI();
  inverse->UpdateUI();
  EXPECT_EQ(ui->timeText->text, "00:59s");
  EXPECT_EQ(ui->RemainingTime(), 59);
  EXPECT_NEAR(ui->progressBar->percent, 31.0f / 90, 1e-6);
  EXPECT_NEAR(inverse->progressBar->percent, 59.0f / 90, 1e-6);
  EXPECT_TRUE(ui->timeText->gameObject().activeSelf());
  EXPECT_FALSE(ui->finishedText->gameObject().activeSelf());
  EXPECT_FALSE(ui->startButton->interactable) << "a plain timer restarts only once finished";

  Timer& hours = *UserTimer::Ins()->FindOrCreate(kLong);
  // The length given here overrides the configured 7200. 3605 s is one hour and five seconds, and
  // the hours part appears, unlike in the 59 s case above.
  hours.Start(3605);
  UITimer* longer = MakeTimer(kLong);
  longer->UpdateUI();
  EXPECT_EQ(longer->timeText->text, "01:00:05s");
}

TEST_F(TimerWidgetTest, TicksStopATimerPastItsEndAndTheButtonStartsItAgain) {
  Timer& t = *UserTimer::Ins()->FindOrCreate(kPlain90);
  t.Start();
  UITimer* ui = MakeTimer(kPlain90);
  int started = 0;
  ui->onStart += [&] { ++started; };
  run().StepFrames(1);
  EXPECT_EQ(ui->timeText->text, "01:29s") << "a frame later: 89.98 s, cut to whole seconds";
  // Moving the clock past the 90 s is not enough to stop the timer; the check comes with the
  // widget's next tick, which the following step of 0.6 s provides.
  run().wallClock.Advance(95);
  run().StepSeconds(0.6);
  EXPECT_FALSE(t.Started()) << "the widget's tick checked it";
  EXPECT_TRUE(ui->finishedText->gameObject().activeSelf());
  EXPECT_FALSE(ui->timeText->gameObject().activeSelf());
  EXPECT_TRUE(ui->startButton->interactable);
  ui->startButton->Press();
  EXPECT_TRUE(t.Started());
  EXPECT_EQ(started, 1) << "the start handler raises onStart and redraws";
  // No frame runs between the press and this read, so the full 90 s show.
  EXPECT_EQ(ui->timeText->text, "01:30s");
  EXPECT_FALSE(ui->startButton->interactable);

  ui->SetIsActive(false);
  // The 100 s outlast the restarted timer, so an active widget would offer the start again at its
  // next tick.
  run().wallClock.Advance(100);
  run().StepSeconds(0.6);
  EXPECT_FALSE(ui->startButton->interactable) << "an inactive widget offers no start";
}

// A start is allowed while the time left plus one duration stays under the cap. The buffer bar
// shows where one more start would lead: with 120 left that is (120 + 60) / 200.
TEST_F(TimerWidgetTest, AnExpandableTimerTakesStartsWhileItStaysUnderItsCap) {
  UITimer* ui = MakeTimer(kGrow);  // 60 s a start, 200 s at most
  Timer& t = *ui->Timer();
  ui->UpdateUI();
  EXPECT_TRUE(ui->startButton->interactable);
  ui->startButton->Press();  // 60 left
  ui->startButton->Press();  // 120 left
  EXPECT_EQ(ui->RemainingTime(), 120);
  EXPECT_TRUE(ui->startButton->interactable) << "120 + 60 is under 200";
  EXPECT_NEAR(ui->bufferProgressBar->percent, 180.0f / 200, 1e-6);
  ui->startButton->Press();  // 180 left
  EXPECT_FALSE(ui->startButton->interactable) << "180 + 60 is not under 200";
  ui->startButton->Press();  // refused: the button is not interactable
  EXPECT_EQ(ui->RemainingTime(), 180);
  EXPECT_FLOAT_EQ(ui->progressBar->percent, 0.0f) << "(60 - 180) / 200, kept at 0";
  run().wallClock.Advance(61);
  ui->UpdateUI();
  EXPECT_TRUE(ui->startButton->interactable) << "119 + 60 is under 200";
  EXPECT_TRUE(t.Started());
}

TEST_F(TimerWidgetTest, AClockSetBackShowsMoreThanTheDurationAndAnEmptyBar) {
  Timer& t = *UserTimer::Ins()->FindOrCreate(kPlain90);
  t.Start();
  // The timer is read back from the save in the next run, so the reference above must not be used
  // past this point.
  run().Quit();
  NewRun();
  // The instant must match the one at which the first run started the timer. The 600 s set back
  // then add to the 90 s of the timer: 690 s, shown as 11:30. The bar, (90 - 690) / 90, is kept at
  // 0.
  run().wallClock.UseVirtualClock(WallTime(std::chrono::seconds(1798761600)) - std::chrono::minutes(10));
  UITimer* ui = MakeTimer(kPlain90);
  ui->UpdateUI();
  EXPECT_EQ(ui->timeText->text, "11:30s") << "the saved end stays: ten minutes more than the duration";
  EXPECT_FLOAT_EQ(ui->progressBar->percent, 0.0f);
  EXPECT_FALSE(ui->startButton->interactable);
}

// One id stands for no timer and the other is not in the setting; both give a null timer. The
// press and the last step, which spans ticks, carry no expectation: they pass by getting through.
TEST_F(TimerWidgetTest, AWidgetWithoutATimerShowsNothing) {
  UITimer* none = MakeTimer(-1);
  UITimer* unknown = MakeTimer(999);
  none->UpdateUI();
  unknown->UpdateUI();
  EXPECT_EQ(none->Timer(), nullptr);
  EXPECT_EQ(unknown->Timer(), nullptr);
  EXPECT_EQ(none->timeText->text, "");
  none->startButton->Press();  // nothing to start
  run().StepSeconds(1);
}

}  // namespace
}  // namespace strikeline::test
