/*
 * Checks the player's saved record against the files it leaves on disk: its first values, the step
 * to the next level and what a quit keeps. The fixture writes the item catalogue first, and a test
 * then calls NewRun before it touches a record, since looks are resolved through that catalogue.
 * OnDisk reads the stored file beside the live object, which shows when a write happened and not
 * just that the value changed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "_Core/Scripts/UserData/BasicUserData.h"
#include "_Core/Scripts/UserData/UserInventory.h"
#include "gameplay/UserSaveData.h"
#include "src/_Core/ProfileTestSupport.h"

namespace strikeline::test {
namespace {

using ::testing::ElementsAre;

class UserSaveDataTest : public ProfileTest {
 protected:
  UserSaveDataTest() { WriteCatalogue(); }
};

TEST_F(UserSaveDataTest, NewRecordStartsAtLevelOneWithTheFirstOwnedLookAndMakesThePlayerVip) {
  NewRun();
  UserSaveData* save = UserSaveData::Ins();
  EXPECT_EQ(save->level, 1);
  EXPECT_EQ(save->stage, 1);
  EXPECT_FALSE(save->reachLastLevel);
  EXPECT_TRUE(save->haveTutorial);
  EXPECT_EQ(save->tutorialStep, 1);
  EXPECT_EQ(save->skinId, kSkinA);
  EXPECT_EQ(save->formId, kFormA);
  EXPECT_EQ(save->trailId, kTrailA);
  EXPECT_TRUE(BasicUserData::Ins()->vip);
  EXPECT_EQ(OnDisk("BasicUserData")["vip"], true) << "kept even if the run never reaches its quit save";
  EXPECT_EQ(OnDisk("UserSaveData"), save->SavedFields());

  ASSERT_NE(save->CharacterSkin(), nullptr);
  EXPECT_EQ(save->CharacterSkin()->texture, "a");
  ASSERT_NE(save->CharacterForm(), nullptr);
  EXPECT_NE(save->CharacterForm()->transform().Find("Model"), nullptr);
  EXPECT_NE(save->TrailEffect(), nullptr);

  // The ids are plain fields looked up on use, so assigning one is enough to change the answer;
  // both an empty template and an unknown id give null.
  save->trailId = kTrailB;  // a trail whose template is empty
  EXPECT_EQ(save->TrailEffect(), nullptr);
  save->skinId = 999;  // no such item
  EXPECT_EQ(save->CharacterSkin(), nullptr);
}

TEST_F(UserSaveDataTest, UpdateNextLevelWritesThenNotifiesLevel) {
  NewRun();
  UserSaveData* save = UserSaveData::Ins();
  save->level = 50;
  CountingObserver label;
  save->Subcribe(&label, {"level"});
  nlohmann::json onDiskWhenNotified;
  // Hooked up after Subcribe, so a call made while subscribing does not read the file. The JSON
  // starts as null and cannot equal 51 unless a later call fills it.
  label.onNotify = [&] { onDiskWhenNotified = OnDisk("UserSaveData")["level"]; };

  save->UpdateNextLevel();
  EXPECT_EQ(save->level, 51);
  EXPECT_EQ(label.calls, 2);
  EXPECT_THAT(label.lastScopes, ElementsAre("level"));
  EXPECT_EQ(onDiskWhenNotified, 51) << "written before the first observer is called";
  // One more than the largest int would overflow, so the step must leave the level as it is.
  save->level = std::numeric_limits<int>::max();
  save->UpdateNextLevel();
  EXPECT_EQ(save->level, std::numeric_limits<int>::max()) << "the last level stays, never wraps";
}

TEST_F(UserSaveDataTest, AnEquippedItemSurvivesQuitting) {
  NewRun();
  UserInventory::Ins()->AddItem(kSkinB, 1);
  UserSaveData::Ins()->skinId = kSkinB;
  // The field was assigned directly, so the record is marked as changed by hand before the quit
  // that saves it.
  UserSaveData::Ins()->dirty = true;
  run().Quit();

  NewRun();
  EXPECT_EQ(UserSaveData::Ins()->skinId, kSkinB);
  EXPECT_EQ(UserSaveData::Ins()->CharacterSkin()->texture, "b");
  EXPECT_TRUE(UserInventory::Ins()->Contains(kSkinB));
}

}  // namespace
}  // namespace strikeline::test
