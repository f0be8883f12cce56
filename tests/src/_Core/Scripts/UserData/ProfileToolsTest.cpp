#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "_Core/Scripts/UserData/BasicUserData.h"
#include "_Core/Scripts/UserData/ProfileTools.h"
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

}  // namespace
}  // namespace strikeline::test
