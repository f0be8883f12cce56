/*
 * Applies lists of rewards through the RewardHandler singleton and checks the resulting balances
 * and item amounts, the notifications observers receive, and the order in which profile records
 * are saved. Each test starts in a fresh run where Cash stands at 30 and the currency "Odd" has no
 * balance, and the fixture logs the names of saved records in `writes`. The handler's two flags
 * last as long as the run, so tests that expect them false depend on that fresh run. The last test
 * leaves the handler aside and checks the value types RewardConfig and RequireConfig.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "_Core/Scripts/Features/Currencies/CurrencySetting.h"
#include "_Core/Scripts/Features/Rewards/RewardHandler.h"
#include "_Core/Scripts/Features/Rewards/Settings/RequireConfig.h"
#include "_Core/Scripts/Features/Rewards/Settings/RewardConfig.h"
#include "_Core/Scripts/UserData/UserCurrency.h"
#include "_Core/Scripts/UserData/UserInventory.h"
#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "src/_Core/ProfileTestSupport.h"

namespace strikeline::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kCash = 1, kOdd = 3;

RewardConfig Reward(RewardType type, int id, double amount) {
  RewardConfig r;
  r.type = type;
  r.rewardId = id;
  r.amount = amount;
  return r;
}

class RewardHandlerTest : public ProfileTest {
 protected:
  RewardHandlerTest() {
    WriteCatalogue();
    // "Odd" is configured with a kind of currency that gets no balance.
    WriteCurrencies({nlohmann::json{{"id", kCash}, {"name", "Cash"}, {"type", 0}, {"initValue", 30}},
                     nlohmann::json{{"id", kOdd}, {"name", "Odd"}, {"type", 7}, {"initValue", 5}}});
    // The assets above must be written before the run starts, because the singletons created next
    // read them.
    NewRun();
    // Both records are created before the save hook is attached, so a save made during their
    // creation stays out of `writes`.
    UserCurrency::Ins();
    UserInventory::Ins();
    LocalData::Ins()->onSaved += [this](const std::string& name) { writes.push_back(name); };
  }
  // The run's shutdown saves while the fixture's members are still here.
  ~RewardHandlerTest() override { run().Quit(); }
  // Names of saved records in the order they were saved. A test clears it to look at one later
  // Apply alone.
  std::vector<std::string> writes;
};

TEST_F(RewardHandlerTest, CurrencyAndItemRewardsNotifyOnceEachThenWriteCurrencyThenInventory) {
  CountingObserver ofCash, ofItem;
  UserCurrency::Ins()->Cash()->Subscibe(&ofCash);
  UserInventory::Ins()->provider.Subcribe(&ofItem, {std::to_string(kSkinB)});
  // Discards any notification that subscribing itself caused, so the counts below come from Apply
  // alone.
  ofCash.calls = ofItem.calls = 0;
  // The callback runs inside Apply, which makes the empty `writes` proof that the item change is
  // announced before the first save.
  ofItem.onNotify = [&] { EXPECT_THAT(writes, IsEmpty()) << "records are written after every reward is applied"; };

  // Cash goes from 30 to 130. The item amount is cut to a whole number, so 2.9 gives 2 and not a
  // rounded 3.
  RewardHandler::Ins()->Apply({Reward(RewardType::Currency, kCash, 100), Reward(RewardType::Item, kSkinB, 2.9)});

  EXPECT_EQ(UserCurrency::Ins()->Cash()->Value(), 130);
  EXPECT_EQ(ofCash.calls, 1);
  EXPECT_THAT(ofCash.lastScopes, ElementsAre("Cash"));
  EXPECT_EQ(UserInventory::Ins()->Find(kSkinB)->Amount(), 2) << "2.9 units of an item add 2";
  EXPECT_EQ(ofItem.calls, 1);
  EXPECT_THAT(writes, ElementsAre("UserCurrency", "UserInventory"));
  EXPECT_EQ(OnDisk("UserCurrency")["list"]["Cash"]["value"], 130.0);
  EXPECT_EQ(OnDisk("UserInventory")["items"][std::to_string(kSkinB)]["amount"], 2.0);
  EXPECT_TRUE(RewardHandler::Ins()->currencyUpdated);
  EXPECT_TRUE(RewardHandler::Ins()->itemUpdated);

  // The flags stay set for the run: an item-only list writes the currency record too.
  writes.clear();
  RewardHandler::Ins()->Apply({Reward(RewardType::Item, kFormB, 1)});
  EXPECT_THAT(writes, ElementsAre("UserCurrency", "UserInventory"));
}

// Three rewards must pass without effect: kOdd is configured but Get returns null for it, 999 is
// unknown, and type 5 comes with the valid id kCash so that only its type can be the reason for
// the skip.
TEST_F(RewardHandlerTest, ARewardInACurrencyThePlayerLacksIsSkippedAndSetsNoFlag) {
  ASSERT_EQ(UserCurrency::Ins()->Get("Odd"), nullptr);
  // A snapshot of the whole record, so that a change to another currency would show as well.
  const nlohmann::json before = UserCurrency::Ins()->SavedFields();
  RewardHandler::Ins()->Apply({Reward(RewardType::Currency, kOdd, 50)});
  // An id no currency has, and a type that is neither currency nor item, change nothing either.
  RewardHandler::Ins()->Apply({Reward(RewardType::Currency, 999, 50), Reward(static_cast<RewardType>(5), kCash, 50)});
  EXPECT_EQ(UserCurrency::Ins()->SavedFields(), before);
  EXPECT_FALSE(RewardHandler::Ins()->currencyUpdated);
  EXPECT_FALSE(RewardHandler::Ins()->itemUpdated);
  EXPECT_THAT(writes, IsEmpty());
}

// Registering an applier replaces the handling of that type, including the built-in one: Cash
// stays at 30, and with no flag set nothing is saved.
TEST_F(RewardHandlerTest, ARegisteredApplierTakesItsTypeAndSetsNoFlag) {
  struct Recorder : RewardHandler::IRewardApplier {
    std::vector<double> amounts;
    void Apply(RewardConfig reward) override { amounts.push_back(reward.amount); }
  };
  // Shared ownership lets the test read `amounts` while the handler also holds the applier.
  auto first = std::make_shared<Recorder>(), second = std::make_shared<Recorder>();
  RewardHandler::Ins()->RegisterApplier(RewardType::Currency, first);
  RewardHandler::Ins()->RegisterApplier(RewardType::Currency, second);  // replaces the first
  RewardHandler::Ins()->Apply({Reward(RewardType::Currency, kCash, 7), Reward(RewardType::Currency, kCash, 8)});
  EXPECT_THAT(first->amounts, IsEmpty());
  // One call per reward in list order; the two amounts are not merged into 15.
  EXPECT_THAT(second->amounts, ElementsAre(7, 8));
  EXPECT_EQ(UserCurrency::Ins()->Cash()->Value(), 30);
  EXPECT_FALSE(RewardHandler::Ins()->currencyUpdated);
  EXPECT_THAT(writes, IsEmpty());
}

TEST_F(RewardHandlerTest, ConfigValuesCloneMultiplyAndFindTheirEntries) {
  const RewardConfig made = RewardConfig::Create();
  EXPECT_EQ(made.type, RewardType::Currency);
  EXPECT_EQ(made.rewardId, kCash) << "the first configured currency";
  EXPECT_EQ(made.amount, 1);

  RewardConfig base = Reward(RewardType::Currency, kCash, 25);
  RewardConfig tripled = base.Clone();
  // Multiply changes the object in place, 25 * 3 = 75, which is why a shared base value is cloned
  // first.
  tripled.Multiply(3);
  EXPECT_EQ(tripled.amount, 75);
  EXPECT_EQ(base.amount, 25) << "Clone leaves the original untouched";
  ASSERT_NE(base.CurrencyConfig(), nullptr);
  EXPECT_EQ(base.CurrencyConfig()->name, "Cash");
  EXPECT_EQ(Reward(RewardType::Item, kSkinA, 1).ItemConfig()->id, kSkinA);
  WriteAsset("Test/CashIcon", {{"type", "Sprite"}, {"texture", "cash"}});
  CurrencySetting::Ins()->Find(kCash)->icon = dynamic_cast<Sprite*>(Resources::Load("Test/CashIcon"));
  // Without this guard the comparison below would also pass if both icons were null.
  ASSERT_NE(CurrencySetting::Ins()->Find(kCash)->icon.get(), nullptr);
  EXPECT_EQ(base.GetIcon(), CurrencySetting::Ins()->Find(kCash)->icon.get());
  EXPECT_EQ(Reward(static_cast<RewardType>(5), kSkinA, 1).GetIcon(), nullptr);

  RequireConfig require = RequireConfig::Create();
  EXPECT_EQ(require.type, RequireType::UserCurrency);
  EXPECT_EQ(require.requireId, kCash);
  EXPECT_EQ(require.require, 1);
  require.type = RequireType::UserItem;
  require.requireId = kSkinB;
  require.require = 5;
  require.bigRequire = std::make_shared<BigNumber>(12);
  // The copy asks for one more unit, 5 becoming 6, and keeps the type and id.
  const RequireConfig upgraded = require.CloneWithUpgradeRequire();
  EXPECT_EQ(upgraded.require, 6);
  EXPECT_EQ(require.require, 5);
  EXPECT_EQ(upgraded.type, RequireType::UserItem);
  EXPECT_EQ(upgraded.requireId, kSkinB);
  // Compares the pointers, so a change made through one config's big amount is visible through the
  // other.
  EXPECT_EQ(upgraded.bigRequire, require.bigRequire) << "the big amount is shared, not copied";
}

}  // namespace
}  // namespace strikeline::test
