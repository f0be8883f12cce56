/*
 * Drives the player's achievement record through a small authored set of goals: two chained cash
 * goals, an action goal and two chained ownership goals. The fixture writes the assets before it
 * starts a runtime, and a test that needs cash or inventory tracked calls
 * AchievementHandler::Ins() first. Progress then flows from the currency and inventory records
 * into the goals, and DoClaim() unlocks the next goal and pays the reward. Other tests restart
 * over the same data folder to see what survives, or feed in faulty settings and check which field
 * the error names.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "_Core/Scripts/Features/Achievements/AchievementHandler.h"
#include "_Core/Scripts/Features/Achievements/GameActionPeformer.h"
#include "_Core/Scripts/Features/Achievements/Settings/AchievementSetting.h"
#include "_Core/Scripts/UserData/UserAchievement.h"
#include "_Core/Scripts/UserData/UserCurrency.h"
#include "_Core/Scripts/UserData/UserInventory.h"
#include "engine/core/GameObject.h"
#include "src/_Core/ProfileTestSupport.h"

namespace strikeline::test {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kCashId = 1;
constexpr int kWealth = 10, kCollection = 20;
// Wealth: a cash goal of 100 that hides once claimed and unlocks a goal of 500; an action goal of 3.
// Collection: owning skin B (stays listed once claimed), which unlocks owning form B.
constexpr int kCash100 = 101, kCash500 = 102, kActions = 103, kOwnSkinB = 201, kOwnFormB = 202;
// Has the value 0 because Goal() writes 0 as the action of its requirement; another value would
// not count towards kActions.
const GameAction kTap = static_cast<GameAction>(0);

// Builds the JSON of one goal. As used here, requirement type 0 is a balance of currency target, 1
// is owning item target and 2 is a number of actions. An unlockBy of -1 leaves the goal unchained,
// and the reward is an amount of Cash.
json Goal(int id, int group, int type, int target, double require, double reward, int unlockBy = -1,
          bool hideOnClaimed = false) {
  return {{"id", id},
          {"name", "goal " + std::to_string(id)},
          {"groupId", group},
          {"unlockById", unlockBy},
          {"hideOnClaimed", hideOnClaimed},
          {"require", {{"type", type}, {"requireId", target}, {"action", 0}, {"require", require}}},
          {"rewards", json::array({{{"type", 0}, {"rewardId", kCashId}, {"amount", reward}}})}};
}

class AchievementTest : public ProfileTest {
 protected:
  AchievementTest() {
    WriteCatalogue();  // Cash starts at 30
    // Replaces the empty AchievementSetting that WriteCatalogue() has just written, so it has to
    // come second, and both must be in place before NewRun().
    WriteAsset("AchievementSetting",
               {{"type", "AchievementSetting"},
                {"groups",
                 json::array(
                     {{{"id", kWealth},
                       {"name", "Wealth"},
                       {"achievements", json::array({Goal(kCash100, kWealth, 0, kCashId, 100, 40, -1, true),
                                                     Goal(kCash500, kWealth, 0, kCashId, 500, 90, kCash100),
                                                     Goal(kActions, kWealth, 2, 0, 3, 5)})}},
                      {{"id", kCollection},
                       {"name", "Collection"},
                       {"achievements", json::array({Goal(kOwnSkinB, kCollection, 1, kSkinB, 1, 25),
                                                     Goal(kOwnFormB, kCollection, 1, kFormB, 1, 35, kOwnSkinB)})}}})}});
    NewRun();
  }
  // Fetched through Ins() at each call instead of being kept, so the helpers follow the current
  // runtime after a NewRun(). Get() dereferences the lookup unchecked, so its id must be in the
  // record.
  UserAchievement& Record() { return *UserAchievement::Ins(); }
  Achievement& Get(int id) { return *Record().FindById(id); }
  Currency& Cash() { return *UserCurrency::Ins()->Cash(); }
};

TEST_F(AchievementTest, ANewDeviceHasEveryGoalAtZeroAndOnlyTheUnchainedOnesActive) {
  ASSERT_EQ(Record().achievements.size(), 5u);
  for (int id : {kCash100, kActions, kOwnSkinB}) EXPECT_TRUE(Get(id).Active()) << id;
  for (int id : {kCash500, kOwnFormB}) EXPECT_FALSE(Get(id).Active()) << id;
  for (auto& [id, a] : Record().achievements) {
    EXPECT_EQ(a.Progress(), 0);
    EXPECT_FALSE(a.Claimed());
    EXPECT_FALSE(a.Hide());
  }
  std::vector<int> wealth;
  for (Achievement* a : Record().FindByGroup(kWealth)) wealth.push_back(a->Id());
  EXPECT_THAT(wealth, ElementsAre(kCash100, kCash500, kActions)) << "in authored order";
  EXPECT_THAT(Record().FindByGroup(999), IsEmpty());
  EXPECT_EQ(Get(kCash500).GroupId(), kWealth);
  EXPECT_EQ(Get(kCash500).Config()->unlockById, kCash100);
}

TEST_F(AchievementTest, ACashGoalFollowsTheHighestBalanceAndSpendingDoesNotLowerIt) {
  Cash().AddValue(120, true);  // 150 before tracking starts
  // Starting the handler picks up the balance already there: 30 + 120 = 150. Against a goal of 100
  // that is 1.5, so the percentage is not capped at 1.
  AchievementHandler::Ins();
  EXPECT_EQ(Get(kCash100).Progress(), 150);
  EXPECT_TRUE(Get(kCash100).CanClaim());
  EXPECT_FLOAT_EQ(Get(kCash100).ProgressPercent(), 1.5f);
  EXPECT_EQ(Get(kCash500).Progress(), 0) << "a locked goal is not tracked";

  CountingObserver ofGoal;
  Record().provider.Subcribe(&ofGoal, {std::to_string(kCash100)});
  // The balance falls to 150 - 130 = 20 while progress stays at its peak of 150. The observer is
  // notified all the same, which makes this the first of the two calls expected below.
  Cash().AddValue(-130, true);  // down to 20
  EXPECT_EQ(Get(kCash100).Progress(), 150);
  Cash().AddValue(200, true);  // 220
  EXPECT_EQ(Get(kCash100).Progress(), 220);
  EXPECT_EQ(ofGoal.calls, 2) << "each balance change notifies the goal's id";
  EXPECT_FALSE(Record().dirty) << "tracking does not mark the record";
}

TEST_F(AchievementTest, AnOwnedItemCompletesItsGoalThroughTheInventory) {
  AchievementHandler::Ins();
  EXPECT_EQ(Get(kOwnSkinB).Progress(), 0);
  // Skin B is authored with an initial amount of 0, so the goal starts at 0 and this one item is
  // the whole requirement of 1.
  UserInventory::Ins()->AddItem(kSkinB, 1);
  EXPECT_EQ(Get(kOwnSkinB).Progress(), 1);
  EXPECT_TRUE(Get(kOwnSkinB).CanClaim());
}

TEST_F(AchievementTest, AClaimUnlocksTheChainBeforePayingAndPaysExactlyOnce) {
  AchievementHandler::Ins();
  Cash().AddValue(100, true);  // 130
  std::vector<std::string> events;
  Record().onAchievementRemoved += [&](Achievement* a) { events.push_back("removed " + std::to_string(a->Id())); };
  // Noting the balance inside the callback exposes the order of steps: 130 means goal 102 was
  // unlocked before the reward of 40 took the cash to 170.
  Record().onAchievementAdded += [&](Achievement* a) {
    events.push_back("added " + std::to_string(a->Id()) + " at cash " + std::to_string(int(Cash().Value())));
  };
  CountingObserver ofClaimed;
  Record().provider.Subcribe(&ofClaimed, {std::to_string(kCash100)});
  // Starts the count at zero after subscribing, so that only notifications from the claim are
  // counted.
  ofClaimed.calls = 0;

  Record().DoClaim(kCash100);
  EXPECT_THAT(events, ElementsAre("removed 101", "added 102 at cash 130"));
  EXPECT_EQ(Cash().Value(), 170);
  // Read from disk while the runtime is still running, so the payout cannot have waited for the
  // quit to be saved.
  EXPECT_EQ(OnDisk("UserCurrency")["list"]["Cash"]["value"], 170.0) << "the reward is written at once";
  EXPECT_TRUE(Get(kCash100).Claimed());
  EXPECT_FALSE(Get(kCash100).Active()) << "hideOnClaimed";
  EXPECT_TRUE(Get(kCash500).Active());
  EXPECT_TRUE(Record().dirty);
  EXPECT_EQ(ofClaimed.calls, 1);
  EXPECT_THAT(ofClaimed.lastScopes, ElementsAre("101"));

  // Neither a second claim, a goal below its amount nor an unknown id pays.
  Record().DoClaim(kCash100);
  // This goal is active by now, but a balance of 170 is far below its 500, so it is refused for
  // its amount and not for being locked.
  Record().DoClaim(kCash500);
  Record().DoClaim(12345);
  EXPECT_EQ(Cash().Value(), 170);
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(AchievementTest, AGoalThatStaysListedAfterItsClaimStillPaysOnlyOnce) {
  AchievementHandler::Ins();
  UserInventory::Ins()->AddItem(kSkinB, 1);
  int removed = 0;
  Record().onAchievementRemoved += [&](Achievement*) { ++removed; };
  Record().DoClaim(kOwnSkinB);
  EXPECT_EQ(Cash().Value(), 55);
  EXPECT_TRUE(Get(kOwnSkinB).Active()) << "hideOnClaimed is off";
  // CanClaim() stays true after the claim because the goal is still active and complete. It does
  // not tell whether a claim will pay; DoClaim() itself has to refuse the second one, which leaves
  // the cash at 30 + 25 = 55.
  EXPECT_TRUE(Get(kOwnSkinB).CanClaim());
  EXPECT_EQ(removed, 1) << "the removal callback comes even though it stays active";
  EXPECT_TRUE(Get(kOwnFormB).Active());
  Record().DoClaim(kOwnSkinB);
  EXPECT_EQ(Cash().Value(), 55);
}

TEST_F(AchievementTest, AfterARestartTheActiveFlagsFollowFromTheClaimsAlone) {
  AchievementHandler::Ins();
  Cash().AddValue(100, true);
  Record().DoClaim(kCash100);
  json saved = Record().SavedFields();
  // Each flag is set to the opposite of what the claims imply, so a load that trusted the stored
  // flags would fail all three checks after the restart.
  saved["achievements"][std::to_string(kCash100)]["active"] = true;   // claimed and hidden
  saved["achievements"][std::to_string(kOwnFormB)]["active"] = true;  // its unlocker is not claimed
  saved["achievements"][std::to_string(kCash500)]["active"] = false;  // its unlocker is claimed
  // The quit comes before the edited record is written; the other way round, a save at quit could
  // overwrite the edits.
  run().Quit();
  WriteRaw("UserAchievement", EncodeSaveRecord(saved, SaveSettings::Default()));

  NewRun();
  EXPECT_TRUE(Get(kCash100).Claimed());
  EXPECT_FALSE(Get(kCash100).Active());
  EXPECT_FALSE(Get(kOwnFormB).Active());
  EXPECT_TRUE(Get(kCash500).Active());
  // 30 + 100 = 130 was the balance when the goal was claimed. The payout that took the cash to 170
  // no longer raised the claimed goal, and the value comes back from the fields captured before
  // the quit.
  EXPECT_EQ(Get(kCash100).Progress(), 130) << "the tracked progress was written at quit";
}

TEST_F(AchievementTest, ActionsCountOnActiveGoalsNotifyingTheGoalThenTheRecordAndMarkIt) {
  std::vector<std::string> seen;
  // Logs its own name and the first scope, or the name alone when the notification carries no
  // scopes.
  struct Recorder : IObserver {
    std::vector<std::string>* seen;
    std::string who;
    void OnNotify(IObservable*, const std::vector<std::string>& scopes) override {
      seen->push_back(who + (scopes.empty() ? "" : " " + scopes[0]));
    }
  } ofGoal, ofAll;
  // Both observers write to one list, so the order between them can be checked as well as what
  // each of them saw.
  ofGoal.seen = ofAll.seen = &seen;
  ofGoal.who = "goal";
  ofAll.who = "all";
  Record().provider.Subcribe(&ofGoal, {std::to_string(kActions)});
  // Subscribed without scopes, this observer hears the goal's notification and also the record's
  // own, which has none. One action therefore adds "goal 103", "all 103" and "all", and three
  // actions give nine entries.
  Record().provider.Subcribe(&ofAll);

  GameObject* button = GameObject::Create("button");
  GameActionPeformer* performer = button->AddComponent<GameActionPeformer>();
  performer->gameAction = kTap;
  for (int i = 0; i < 3; ++i) performer->PerformAction();
  EXPECT_EQ(Get(kActions).Progress(), 3);
  EXPECT_TRUE(Get(kActions).CanClaim());
  EXPECT_TRUE(Record().dirty);
  EXPECT_THAT(seen,
              ElementsAre("goal 103", "all 103", "all", "goal 103", "all 103", "all", "goal 103", "all 103", "all"));

  seen.clear();
  Record().DoAchieve(static_cast<GameAction>(7), 1);  // an action no goal counts
  EXPECT_THAT(seen, IsEmpty());
}

TEST_F(AchievementTest, AnAchievementWhoseEntryWasRemovedStaysSavedButIsNoLongerOffered) {
  AchievementHandler::Ins();
  UserInventory::Ins()->AddItem(kSkinB, 1);
  // Quits properly so that the progress is saved; NewRun() alone drops the old runtime without its
  // quit hooks. The new settings then leave out goal 201 while goal 202 still names it as its
  // unlocker.
  run().Quit();
  WriteAsset(
      "AchievementSetting",
      {{"type", "AchievementSetting"},
       {"groups",
        json::array({{{"id", kCollection},
                      {"name", "Collection"},
                      {"achievements", json::array({Goal(kOwnFormB, kCollection, 1, kFormB, 1, 35, kOwnSkinB)})}}})}});
  NewRun();
  Achievement& orphan = Get(kOwnSkinB);
  EXPECT_EQ(orphan.Config(), nullptr);
  EXPECT_EQ(orphan.Progress(), 1) << "kept as it was";
  EXPECT_FALSE(orphan.Active());
  EXPECT_FALSE(orphan.CanClaim());
  // With no configuration there is no reward to pay, so the cash stays at its initial 30 although
  // the requirement had been met.
  Record().DoClaim(kOwnSkinB);
  EXPECT_EQ(Cash().Value(), 30);
  EXPECT_TRUE(Get(kOwnFormB).Active()) << "its unlocker is no achievement with a configuration any more";
  EXPECT_TRUE(Record().SavedFields()["achievements"].contains(std::to_string(kOwnSkinB)));
}

TEST_F(AchievementTest, AuthoredSettingsThatWouldMisbehaveAreRefusedNamingTheField) {
  struct Case {
    const char* what;
    json asset;
    const char* path;
  };
  // Puts the goal under test second, behind a valid one, which is why the expected paths point at
  // achievements/1. The valid goal also holds the id that the duplicate case repeats.
  const auto withGoal = [](json goal) {
    return json{{"type", "AchievementSetting"},
                {"groups", json::array({{{"id", kWealth},
                                         {"name", "Wealth"},
                                         {"achievements", json::array({Goal(kCash100, kWealth, 0, kCashId, 100, 40),
                                                                       std::move(goal)})}}})}};
  };
  // Each goal breaks a single rule, so the reported path can only belong to that rule.
  json wrongGroup = Goal(1, 99, 0, kCashId, 10, 1);
  json noAmount = Goal(1, kWealth, 0, kCashId, 0, 1);
  json badType = Goal(1, kWealth, 5, kCashId, 10, 1);
  json badReward = Goal(1, kWealth, 0, kCashId, 10, 1);
  badReward["rewards"][0]["type"] = 4;
  const Case cases[] = {
      {"groupId of another group", withGoal(wrongGroup), "/groups/0/achievements/1/groupId"},
      {"a requirement of 0", withGoal(noAmount), "/groups/0/achievements/1/require/require"},
      {"no such RequireType", withGoal(badType), "/groups/0/achievements/1/require/type"},
      {"no such RewardType", withGoal(badReward), "/groups/0/achievements/1/rewards/0/type"},
      {"an id used twice", withGoal(Goal(kCash100, kWealth, 0, kCashId, 10, 1)), "/groups/0/achievements/1/id"},
      {"no list of groups", json{{"type", "AchievementSetting"}}, "/groups"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteAsset("AchievementSetting", c.asset);
    // A new runtime for each case makes Ins() read the asset just written. It stands outside the
    // try because the refusal is expected when the setting is loaded, not when the runtime starts.
    NewRun();
    try {
      AchievementSetting::Ins();
      ADD_FAILURE() << "accepted";
    } catch (const AssetError& e) {
      EXPECT_EQ(e.file, "AchievementSetting.json");
      EXPECT_EQ(e.jsonPath, c.path);
    }
  }
}

}  // namespace
}  // namespace strikeline::test
