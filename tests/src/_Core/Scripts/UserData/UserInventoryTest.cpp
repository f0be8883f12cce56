#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "_Core/Scripts/Features/Items/ItemSetting.h"
#include "_Core/Scripts/UserData/UserInventory.h"
#include "engine/core/Log.h"
#include "src/_Core/ProfileTestSupport.h"

namespace strikeline::test {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;

class UserInventoryTest : public ProfileTest {
 protected:
  UserInventoryTest() { WriteCatalogue(); }
  // Reduces items to their ids in list order, so ElementsAre checks the order as well as the
  // content.
  static std::vector<int> Ids(const std::vector<Item*>& items) {
    std::vector<int> ids;
    for (const Item* i : items) ids.push_back(i->Id());
    return ids;
  }
};

TEST_F(UserInventoryTest, NewDeviceHoldsTheStartingItemsByKindInConfigurationOrder) {
  NewRun();
  UserInventory* inventory = UserInventory::Ins();
  EXPECT_THAT(Ids(inventory->Items()), ElementsAre(kSkinA, kFormA, kTrailA, kTrailB));
  EXPECT_EQ(inventory->Find(kTrailB)->Amount(), 2);
  EXPECT_EQ(inventory->Find(kSkinA)->Amount(), 1);
  EXPECT_THAT(Ids(inventory->FindAllByType(ItemType::Skin)), ElementsAre(kSkinA));
  EXPECT_THAT(Ids(inventory->FindAllByType(ItemType::Trail)), ElementsAre(kTrailA, kTrailB));
  EXPECT_FALSE(inventory->Contains(kSkinB));
  EXPECT_EQ(inventory->Find(kSkinB), nullptr);
  // The four starting items are only in memory at this point: the file was written before they
  // were added, and they reach it with a later save.
  EXPECT_EQ(OnDisk("UserInventory"), (json{{"items", json::object()}})) << "written empty when made";
}

TEST_F(UserInventoryTest, AddItemChangesTheAmountNotifiesItsIdAndOnlyMarksTheRecord) {
  NewRun();
  UserInventory* inventory = UserInventory::Ins();
  std::vector<Item*>& skins = inventory->FindAllByType(ItemType::Skin);
  CountingObserver observer;
  // The id can be watched before the item is held, which is how the arrival of a new item is
  // heard.
  inventory->Subcribe(&observer, {std::to_string(kSkinB)});
  const std::optional<std::string> before = FileText("UserInventory");

  inventory->AddItem(kSkinB, 1);
  EXPECT_EQ(inventory->Find(kSkinB)->Amount(), 1);
  inventory->AddItem(kSkinB, 1);
  EXPECT_EQ(inventory->Find(kSkinB)->Amount(), 2);
  // One call from subscribing and one from each of the two AddItem calls.
  EXPECT_EQ(observer.calls, 3);
  EXPECT_THAT(observer.lastScopes, ElementsAre(std::to_string(kSkinB)));
  EXPECT_TRUE(inventory->dirty);
  EXPECT_EQ(FileText("UserInventory"), before);
  EXPECT_EQ(&inventory->FindAllByType(ItemType::Skin), &skins) << "the same list, with the new skin appended";
  EXPECT_THAT(Ids(skins), ElementsAre(kSkinA, kSkinB));

  // 2 - 5 stops at 0 rather than going negative.
  inventory->AddItem(kTrailB, -5);
  EXPECT_EQ(inventory->Find(kTrailB)->Amount(), 0);
  EXPECT_TRUE(inventory->Contains(kTrailB)) << "an amount of 0 stays held";
  // Form B was not held before; a negative amount still makes it a held item, with 0.
  inventory->AddItem(kFormB, -5);
  EXPECT_EQ(inventory->Find(kFormB)->Amount(), 0);

  LogCapture log;
  inventory->AddItem(424242, 1);
  EXPECT_FALSE(inventory->Contains(424242)) << "an id without configuration is refused";
  EXPECT_TRUE(LoggedError(log, "424242"));
}

TEST_F(UserInventoryTest, HeldItemsAreSavedUnderTheirDecimalIdsAndReadBack) {
  NewRun();
  UserInventory::Ins()->AddItem(kSkinB, 3);
  run().Quit();
  const json saved = OnDisk("UserInventory")["items"];
  EXPECT_EQ(saved[std::to_string(kSkinB)], (json{{"id", kSkinB}, {"amount", 3.0}}));
  // The four starting items and skin B: starting items are saved like the others once the run
  // quits.
  EXPECT_EQ(saved.size(), 5u);

  NewRun();
  UserInventory* inventory = UserInventory::Ins();
  EXPECT_EQ(inventory->Find(kSkinB)->Amount(), 3);
  EXPECT_THAT(Ids(inventory->FindAllByType(ItemType::Skin)), ElementsAre(kSkinA, kSkinB));
  ASSERT_NE(inventory->Find(kSkinB)->Attr("Skin"), nullptr);
  EXPECT_EQ(inventory->Find(kSkinB)->Attr("Skin")->ValueAsSprite()->texture, "b");
}

TEST_F(UserInventoryTest, AHeldItemWhoseConfigurationIsGoneIsDroppedAtLoad) {
  NewRun();
  UserInventory::Ins()->AddItem(kSkinB, 1);
  NewRun();
  ItemSetting::Ins();  // loaded before the record, then the configuration changes
  // Index 3 relies on the order in which WriteCatalogue lists the items, so reordering that
  // catalogue means changing this line.
  ItemSetting::Ins()->items.erase(ItemSetting::Ins()->items.begin() + 3);  // skin B
  ItemSetting::Ins()->Init();
  // The inventory is first asked for here, after Init has taken in the shorter list, so the saved
  // skin B is read against a setting that no longer knows it.
  UserInventory* inventory = UserInventory::Ins();
  EXPECT_FALSE(inventory->Contains(kSkinB));
  EXPECT_THAT(Ids(inventory->FindAllByType(ItemType::Skin)), ElementsAre(kSkinA));
}

TEST_F(UserInventoryTest, SavedItemKeysMustBeDecimalIds) {
  WriteRaw("UserInventory", EncodeSaveRecord(json{{"items", json::object({{"12a", {{"id", 12}, {"amount", 1}}}})}},
                                             SaveSettings::Default()));
  LogCapture log;
  NewRun();
  EXPECT_EQ(UserInventory::Ins()->Items().size(), 4u) << "started afresh with the starting items";
  EXPECT_TRUE(LoggedError(log, "/items/12a"));
}

TEST_F(UserInventoryTest, AuthoredItemsWithSharedIdsNegativePricesOrNoListAreRefused) {
  const auto item = [](int id, int64_t price) {
    return json{{"id", id}, {"name", "item"}, {"type", 0}, {"price", {{"currency", "Cash"}, {"value", price}}}};
  };
  const auto withItems = [](json items) { return json{{"type", "ItemSetting"}, {"items", std::move(items)}}; };
  const std::pair<json, const char*> cases[] = {{withItems(json::array({item(1, -1000)})), "/items/0/price/value"},
                                                {withItems(json::array({item(1, 10), item(1, 20)})), "/items/1/id"},
                                                {json{{"type", "ItemSetting"}}, "/items"}};
  for (const auto& [asset, path] : cases) {
    SCOPED_TRACE(path);
    WriteAsset("ItemSetting", asset);
    NewRun();
    try {
      ItemSetting::Ins();
      ADD_FAILURE() << "accepted";
    } catch (const AssetError& e) {
      EXPECT_EQ(e.file, "ItemSetting.json");
      EXPECT_EQ(e.jsonPath, path);
    }
  }
}

}  // namespace
}  // namespace strikeline::test
