#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "_Core/Scripts/UserData/BasicUserData.h"
#include "_Core/Scripts/UserData/ProfileTools.h"
#include "gameplay/UserSaveData.h"
#include "src/_Core/ProfileTestSupport.h"

namespace strikeline::test {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::HasSubstr;

class ProfileToolsTest : public ProfileTest {
 protected:
  ProfileToolsTest() { WriteCatalogue(); }
  static void UserSaveDataLevel(int level) {
    UserSaveData::Ins()->level = level;
    UserSaveData::Ins()->Save();
  }
};

TEST_F(ProfileToolsTest, ShowMakesAFreshProfileAndGivesEveryRecord) {
  NewRun();
  const nlohmann::json shown = ShowProfile();
  for (const char* name :
       {"BasicUserData", "UserCurrency", "UserInventory", "UserSaveData", "UserTimer", "UserAchievement"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(shown.contains(name));
    EXPECT_TRUE(std::filesystem::exists(FileOf(name)));
  }
  EXPECT_EQ(shown["UserSaveData"]["skinId"], kSkinA);
  EXPECT_EQ(shown["BasicUserData"]["vip"], true) << "shown as it is after every record has loaded";
  EXPECT_EQ(shown["UserCurrency"]["list"]["Cash"]["value"], 30.0);
}

TEST_F(ProfileToolsTest, VerifyNamesTheRecordFilesThatDoNotReadBack) {
  NewRun();
  BasicUserData::Ins()->Save();  // leaves a backup beside the file
  ShowProfile();
  run().Quit();
  ProfileCheck good = VerifyProfileFolder(DataDir(), SaveSettings::Default());
  EXPECT_EQ(good.recordFiles, 6);
  EXPECT_TRUE(good.Good());

  std::string text = FileText("UserCurrency").value();
  text[text.size() / 2] = text[text.size() / 2] == 'A' ? 'B' : 'A';
  WriteRaw("UserCurrency", text);
  WriteRaw("UserSaveData", EncodeSaveRecord(nlohmann::json{{"level", "ten"}}, SaveSettings::Default()));
  const std::optional<std::string> before = FileText("UserSaveData");

  const ProfileCheck bad = VerifyProfileFolder(DataDir(), SaveSettings::Default());
  EXPECT_EQ(bad.recordFiles, 6);
  EXPECT_THAT(bad.problems, ElementsAre(AllOf(Field(&RecordFileProblem::record, "UserCurrency"),
                                              Field(&RecordFileProblem::file, LocalData::EncodeString("UserCurrency"))),
                                        AllOf(Field(&RecordFileProblem::record, "UserSaveData"),
                                              Field(&RecordFileProblem::reason, HasSubstr("/level")))));
  EXPECT_EQ(FileText("UserSaveData"), before) << "verifying changes nothing";
}

TEST_F(ProfileToolsTest, VerifyReportsValuesOutOfRangeAndPathsThatAreNoFiles) {
  NewRun();
  ShowProfile();
  run().Quit();
  struct Case {
    const char* record;
    nlohmann::json saved;
    const char* where;
  } cases[] = {
      {"UserSaveData", {{"level", 99999999999LL}}, "/level: whole number out of range"},
      {"UserSaveData", {{"level", 0}}, "/level: a level from 1 on"},
      {"UserSaveData", {{"level", -1}}, "/level: a level from 1 on"},
      {"UserInventory",
       {{"items", {{std::to_string(kSkinA), {{"id", kSkinA}, {"amount", -2}}}}}},
       "/amount: an amount of 0 or more"},
      {"UserCurrency",
       {{"list", {{"Cash", {{"id", 1}, {"name", "Cash"}, {"value", -5}}}}}},
       "/value: a balance of 0 or more"},
      {"UserTimer",
       {{"timers", {{{"Id", 7}, {"EndTime", 0}, {"Started", false}}, {{"Id", 7}, {"EndTime", 0}, {"Started", true}}}}},
       "/timers/1: a timer id listed once"},
      {"UserTimer",
       {{"timers", {{{"Id", 7}, {"EndTime", std::numeric_limits<int64_t>::max()}, {"Started", true}}}}},
       "/timers/0/EndTime: an end time of 0"},
      {"UserTimer",
       {{"timers", {{{"Id", 7}, {"EndTime", std::numeric_limits<int64_t>::min()}, {"Started", true}}}}},
       "/timers/0/EndTime: an end time of 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    const std::optional<std::string> kept = FileText(c.record);
    WriteRaw(c.record, EncodeSaveRecord(c.saved, SaveSettings::Default()));
    const ProfileCheck check = VerifyProfileFolder(DataDir(), SaveSettings::Default());
    EXPECT_THAT(check.problems, ElementsAre(AllOf(Field(&RecordFileProblem::record, c.record),
                                                  Field(&RecordFileProblem::reason, HasSubstr(c.where)))));
    WriteRaw(c.record, *kept);
  }
  std::filesystem::remove(FileOf("BasicUserData"));
  std::filesystem::create_directory(FileOf("BasicUserData"));
  EXPECT_THAT(VerifyProfileFolder(DataDir(), SaveSettings::Default()).problems,
              ElementsAre(AllOf(Field(&RecordFileProblem::record, "BasicUserData"),
                                Field(&RecordFileProblem::reason, "not a regular file"))));
}

TEST_F(ProfileToolsTest, RecoverPutsBackTheNewestGoodCopyOfEachBadRecord) {
  NewRun();
  ShowProfile();
  UserSaveDataLevel(5);
  run().Quit();  // the quit save: every file and its backup hold the same
  const std::optional<std::string> currency = FileText("UserCurrency");
  std::filesystem::remove(DataDir() / (LocalData::EncodeString("UserCurrency") + ".bak"));
  // A damaged level record, and a currency record with nothing good to go back to.
  WriteRaw("UserSaveData", EncodeSaveRecord(nlohmann::json{{"level", 0}}, SaveSettings::Default()));
  WriteRaw("UserCurrency", "damaged");

  ProfileRecovery recovery = RecoverProfileFolder(DataDir(), SaveSettings::Default());
  EXPECT_FALSE(recovery.Good());
  std::map<std::string, RecordRecovery> by;
  for (const RecordRecovery& r : recovery.records) by[r.record] = r;
  EXPECT_EQ(by["BasicUserData"].outcome, RecordRecovery::Outcome::Good);
  ASSERT_EQ(by["UserSaveData"].outcome, RecordRecovery::Outcome::Restored);
  EXPECT_EQ(by["UserSaveData"].restoredFrom, LocalData::EncodeString("UserSaveData") + ".bak");
  EXPECT_EQ(OnDisk("UserSaveData")["level"], 5);
  ASSERT_FALSE(by["UserSaveData"].keptAs.empty());
  EXPECT_EQ(DecodeSaveRecord(ReadFile(DataDir() / by["UserSaveData"].keptAs).value(), SaveSettings::Default())
                .value.value()["level"],
            0)
      << "the bad file is kept aside";
  EXPECT_EQ(by["UserCurrency"].outcome, RecordRecovery::Outcome::NoGoodCopy) << "its backup is gone";
  EXPECT_EQ(FileText("UserCurrency"), "damaged") << "left as it is";

  // A kept-aside copy counts too.
  WriteRaw("UserCurrency.corrupt-20270101T000000", *currency);
  std::filesystem::rename(FileOf("UserCurrency.corrupt-20270101T000000"),
                          DataDir() / (LocalData::EncodeString("UserCurrency") + ".corrupt-20270101T000000"));
  recovery = RecoverProfileFolder(DataDir(), SaveSettings::Default());
  EXPECT_TRUE(recovery.Good());
  EXPECT_EQ(FileText("UserCurrency"), currency);
}

}  // namespace
}  // namespace strikeline::test
