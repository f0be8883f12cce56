// The authored profile configuration that ships with the game.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "GameTypes.h"
#include "_Core/Scripts/Features/Achievements/Settings/AchievementSetting.h"
#include "_Core/Scripts/Features/ConstantDefine.h"
#include "_Core/Scripts/Features/Constants/ItemType.h"
#include "_Core/Scripts/Features/Constants/RequireType.h"
#include "_Core/Scripts/Features/Constants/RewardType.h"
#include "_Core/Scripts/Features/Currencies/CurrencySetting.h"
#include "_Core/Scripts/Features/Items/ItemSetting.h"
#include "_Core/Scripts/Features/Timers/Settings/TimerSetting.h"
#include "engine/render/ParticleSystem.h"
#include "src/_Core/ProfileTestSupport.h"

namespace strikeline::test {
namespace {

// Turns the compile-time names into strings so that they compare directly with the configured
// lists. The range constructor is needed because a string_view does not convert to std::string
// implicitly.
template <size_t N>
std::vector<std::string> Names(const std::array<std::string_view, N>& names) {
  return {names.begin(), names.end()};
}

// Writes no test catalogue, unlike the other profile fixtures, so the singletons read the authored
// assets.
class ShippedCatalogueTest : public ProfileTest {
 protected:
  // The shipped forms carry game components, so the game's types are needed too.
  ShippedCatalogueTest() {
    // Registration comes before the run so that the component types are known by the time a form's
    // template is loaded.
    RegisterGameTypes();
    NewRun();
  }
};

// The vectors are compared whole, so a name that is added, dropped, respelled or moved on one side
// only makes this fail. An enumeration and its configured list therefore have to change together.
TEST_F(ShippedCatalogueTest, GeneratedEnumerationsMatchTheConstantLists) {
  ConstantDefine* constants = ConstantDefine::Ins();
  std::vector<std::string> kinds;
  for (const ItemDefine& d : constants->itemDefines) kinds.push_back(d.name);
  EXPECT_EQ(kinds, Names(kItemTypeNames));
  EXPECT_EQ(constants->requireTypes, Names(kRequireTypeNames));
  EXPECT_EQ(constants->rewardTypes, Names(kRewardTypeNames));
  EXPECT_TRUE(constants->actions.empty());
  ASSERT_NE(constants->FindItemByName("Form"), nullptr);
  // Lookup by name is case sensitive.
  EXPECT_EQ(constants->FindItemByName("form"), nullptr);
  EXPECT_FALSE(constants->cheatEnabled);
}

// Walks the items once to check what each must have, then walks the kinds to check that a new
// player owns something of each. Failed ASSERTs end the test at that item, since the steps after
// them would dereference the missing value.
TEST_F(ShippedCatalogueTest, EveryItemCarriesTheLookOfItsKindAndEachKindHasAStartingItem) {
  ItemSetting* setting = ItemSetting::Ins();
  std::set<int> ids;
  for (const auto& item : setting->items) {
    SCOPED_TRACE(item->name);
    // insert reports false in `second` when the id is already in the set.
    EXPECT_TRUE(ids.insert(item->id).second) << "ids are unique";
    EXPECT_NE(item->icon.get(), nullptr);
    EXPECT_NE(CurrencySetting::Ins()->Find(item->price.currency), nullptr);
    // The enum value is mapped to its name and then to the configured kind, which links the item's
    // type to the attributes listed for it.
    const ItemDefine* kind = ConstantDefine::Ins()->FindItemByName(std::string(ItemTypeName(item->type)));
    ASSERT_NE(kind, nullptr);
    // Equal counts together with the lookup by name below catch both a missing attribute and a
    // surplus one.
    ASSERT_EQ(item->attrs.size(), kind->attributes.size());
    switch (item->type) {
      case ItemType::Skin:
        ASSERT_NE(item->Attr("Skin"), nullptr);
        EXPECT_NE(item->Attr("Skin")->ValueAsSprite(), nullptr);
        break;
      case ItemType::Form:
        ASSERT_NE(item->Attr("Form"), nullptr);
        ASSERT_NE(item->Attr("Form")->ValueAsTemplate(), nullptr);
        // A form's template needs a child called "Model", found from its root transform.
        EXPECT_NE(item->Attr("Form")->ValueAsTemplate()->transform().Find("Model"), nullptr);
        break;
      case ItemType::Trail:
        ASSERT_NE(item->Attr("Trail"), nullptr);
        // A trail may leave its template empty, but one that is set must carry a particle system
        // on its root object.
        if (item->Attr("Trail")->ValueAsTemplate()) {
          EXPECT_NE(item->Attr("Trail")->ValueAsTemplate()->GetComponent<ParticleSystem>(), nullptr);
        }
        break;
    }
  }
  for (ItemType type : {ItemType::Skin, ItemType::Form, ItemType::Trail}) {
    const auto& kind = setting->FindAllByType(type);
    // `init` above zero marks an item held from the start; one such item per kind is enough.
    EXPECT_TRUE(std::any_of(kind.begin(), kind.end(), [](const ItemConfig* c) { return c->init > 0; }))
        << ItemTypeName(type) << " needs an item held at the start";
  }
  EXPECT_NE(CurrencySetting::Ins()->Find("Cash"), nullptr);
}

// Code refers to these timers by constants, so the asset must keep both the ids and the names in
// step with them.
TEST_F(ShippedCatalogueTest, TheLuckySpinTimersAndAnExpandableTimerAreAuthoredUnderTheirNames) {
  TimerSetting* timers = TimerSetting::Ins();
  const std::pair<int, const char*> named[] = {{TimerSetting::kFreeSpinTimerId, TimerSetting::kFreeSpinTimerName},
                                               {TimerSetting::kPremiumTimerId, TimerSetting::kPremiumTimerName},
                                               {TimerSetting::kBoostTimerId, TimerSetting::kBoostTimerName}};
  for (const auto& [id, name] : named) {
    SCOPED_TRACE(name);
    ASSERT_NE(timers->Find(id), nullptr);
    // Compares pointers: the name and the id must lead to the same entry, not to two entries that
    // look alike.
    EXPECT_EQ(timers->FindByName(name), timers->Find(id));
    EXPECT_GT(timers->Find(id)->duration, 0);
  }
  EXPECT_FALSE(timers->Find(TimerSetting::kPremiumTimerId)->expandable) << "a running window is not restarted";
  const TimerConfig* boost = timers->Find(TimerSetting::kBoostTimerId);
  EXPECT_TRUE(boost->expandable);
  // Leaves room above a single duration, so that starting the running timer again has something to
  // add.
  EXPECT_GT(boost->maxDuration, boost->duration);
}

// Accepts two kinds of goal, a Cash balance or an owned item, and counts them on the way so that
// the totals can be checked after the loop.
TEST_F(ShippedCatalogueTest, AchievementGroupsChainCashAndOwnedItemGoalsAndPayInCash) {
  AchievementSetting* setting = AchievementSetting::Ins();
  ASSERT_GE(setting->groups.size(), 2u);
  const CurrencyConfig* cash = CurrencySetting::Ins()->Find("Cash");
  std::set<ItemType> ownedKinds;
  int cashGoals = 0, chained = 0;
  for (const AchievementGroup& group : setting->groups) {
    for (const AchievementConfig& a : group.achievements) {
      SCOPED_TRACE(a.name);
      // The lookup must return this very element, hence the comparison with its address; the loops
      // bind by reference to keep that address valid.
      EXPECT_EQ(setting->FindAchievement(group.id, a.id), &a);
      if (a.require.type == RequireType::UserCurrency) {
        EXPECT_EQ(a.require.requireId, cash->id);
        ++cashGoals;
      } else {
        ASSERT_EQ(a.require.type, RequireType::UserItem);
        const ItemConfig* item = ItemSetting::Ins()->Find(a.require.requireId);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->init, 0) << "a goal the player does not meet at the start";
        ownedKinds.insert(item->type);
      }
      // -1 stands for an achievement with no predecessor. Other values must name an achievement in
      // the same group, as the search is limited to group.id.
      if (a.unlockById != -1) {
        EXPECT_NE(setting->FindAchievement(group.id, a.unlockById), nullptr) << "unlocked from its own group";
        ++chained;
      }
      // Without this an achievement with no rewards would slip through, because the loop below
      // would have nothing to check.
      ASSERT_FALSE(a.rewards.empty());
      for (const RewardConfig& r : a.rewards) {
        EXPECT_EQ(r.type, RewardType::Currency);
        EXPECT_EQ(r.rewardId, cash->id);
        EXPECT_GT(r.amount, 0);
      }
    }
  }
  EXPECT_GE(cashGoals, 2);
  EXPECT_GE(chained, 3);
  // Set equality asks for at least one owned-item goal for each of the three kinds, however many
  // goals share a kind.
  EXPECT_EQ(ownedKinds, (std::set<ItemType>{ItemType::Skin, ItemType::Form, ItemType::Trail}));
}

}  // namespace
}  // namespace strikeline::test
