/*
 * Checks the life of a saved record: its first creation, loading in later runs, the moments at
 * which it is written, and what happens when its file is damaged or cannot be replaced. A test
 * usually changes a record, starts another run with NewRun, which ends the one before and so
 * writes its records, and then reads the record again or looks at the file itself. Decoded
 * contents show what was saved, while the raw text shows whether a write took place at all. Record
 * pointers belong to their run and must be fetched again after NewRun.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "_Core/Scripts/UserData/BasicUserData.h"
#include "_Core/Scripts/UserData/LocalData.h"
#include "_Core/Scripts/UserData/ProfileTools.h"
#include "_Core/Scripts/UserData/SavedRecord.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "src/_Core/ProfileTestSupport.h"

namespace strikeline::test {
namespace {

using ::testing::HasSubstr;
using ::testing::SizeIs;

// A record that counts its hooks and notes whether its file existed when OnLoad ran.
class ProbeRecord : public SavedRecord<ProbeRecord> {
  STRIKELINE_RECORD(ProbeRecord)
 public:
  // The counters are static because the record object is replaced with each run, while the tests
  // count hooks across several runs.
  static inline int inits = 0;
  static inline int loads = 0;
  static inline bool fileExistedAtLoad = false;
  int value = 0;

  // Sets 7 where the member's default is 0, so a 7 found later, in memory or on disk, proves that
  // this hook ran.
  void OnInit() override {
    ++inits;
    value = 7;
  }
  void OnLoad() override {
    ++loads;
    fileExistedAtLoad = std::filesystem::exists(Paths::DataDir() / LocalData::EncodeString("ProbeRecord"));
  }
  // Only this one field is saved, so a file with any other field name does not fit the record.
  static void Reflect(TypeBuilder<ProbeRecord>& t) { t.Field("value", &ProbeRecord::value); }
};

class LocalDataTest : public ProfileTest {
 protected:
  // Static counters would carry over from one test to the next in the same process.
  LocalDataTest() {
    ProbeRecord::inits = 0;
    ProbeRecord::loads = 0;
  }
};

TEST_F(LocalDataTest, OnInitRunsOncePerDeviceAndOnLoadEveryRun) {
  NewRun();
  ProbeRecord* first = ProbeRecord::Ins();
  EXPECT_EQ(ProbeRecord::inits, 1);
  EXPECT_EQ(ProbeRecord::loads, 1);
  EXPECT_TRUE(ProbeRecord::fileExistedAtLoad) << "a new record is written after OnInit, before OnLoad";
  // Within a run the second request gives the same object and does not load again.
  EXPECT_EQ(ProbeRecord::Ins(), first);
  EXPECT_EQ(ProbeRecord::loads, 1);
  first->value = 12;
  first->Save();

  NewRun();
  EXPECT_EQ(ProbeRecord::Ins()->value, 12);
  EXPECT_EQ(ProbeRecord::inits, 1);
  EXPECT_EQ(ProbeRecord::loads, 2);

  // Deleting the file makes the device new again for this record.
  NewRun();
  // The file is removed after NewRun, because ending the previous run writes the record again and
  // would undo an earlier removal. The backup is not used for a missing file: the value is 7, not
  // 12.
  std::filesystem::remove(FileOf("ProbeRecord"));
  EXPECT_EQ(ProbeRecord::Ins()->value, 7);
  EXPECT_EQ(ProbeRecord::inits, 2);
}

TEST_F(LocalDataTest, FirstBasicRecordHasItsDefaultsAndIsWrittenUnderItsIdentifier) {
  NewRun();
  BasicUserData* basic = BasicUserData::Ins();
  EXPECT_TRUE(basic->soundOn);
  EXPECT_TRUE(basic->musicOn);
  EXPECT_FALSE(basic->vip);
  EXPECT_EQ(basic->level, 1);
  EXPECT_EQ(basic->name, "");
  // The name is spelled out and not computed with EncodeString, so a change to the naming, which
  // would leave existing saves unfound, fails here.
  ASSERT_TRUE(std::filesystem::exists(DataDir() / "QmFzaWNVc2VyRGF0YQ=="));
  EXPECT_EQ(OnDisk("BasicUserData"), basic->SavedFields());
  // The comparison with SavedFields alone would still pass if a field were renamed or dropped; the
  // literal pins the names and defaults as they stand on disk.
  EXPECT_EQ(OnDisk("BasicUserData"), (nlohmann::json{{"uid", ""},
                                                     {"name", ""},
                                                     {"facebookID", ""},
                                                     {"soundOn", true},
                                                     {"musicOn", true},
                                                     {"vip", false},
                                                     {"level", 1}}));

  const std::optional<std::string> written = FileText("BasicUserData");
  EXPECT_EQ(BasicUserData::Ins(), basic);
  EXPECT_EQ(FileText("BasicUserData"), written) << "a second Ins touches no file";
}

TEST_F(LocalDataTest, PauseWritesDirtyRecordsOnlyAndQuitWritesEveryRecord) {
  Runtime& rt = NewRun();
  BasicUserData* basic = BasicUserData::Ins();
  ProbeRecord* probe = ProbeRecord::Ins();
  basic->name = "marked";
  // Changing a field does not mark the record; the flag is set by hand, and the pause goes by it.
  basic->dirty = true;
  probe->value = 99;  // changed but not marked

  rt.SetPaused(true);
  EXPECT_EQ(OnDisk("BasicUserData")["name"], "marked");
  // Still the 7 written when the record was created, as the 99 is only in memory.
  EXPECT_EQ(OnDisk("ProbeRecord")["value"], 7);

  rt.Quit();
  EXPECT_EQ(OnDisk("ProbeRecord")["value"], 99);
  EXPECT_EQ(LocalData::Get<ProbeRecord>(), nullptr) << "no record is made once LocalData is gone";

  NewRun();
  EXPECT_EQ(ProbeRecord::Ins()->value, 99);
}

// A save that would leave the file and backup both reading as they do writes
// nothing; the store knows that only of files it loaded and wrote in this run.
// Each write has a fresh IV, so an unchanged file text means no write was made.
TEST_F(LocalDataTest, ASaveThatWouldChangeNeitherTheFileNorItsBackupWritesNothing) {
  NewRun();
  BasicUserData::Ins()->name = "kept";
  BasicUserData::Ins()->Save();

  // The new run has loaded the file but has made no backup of its own, so its first save must
  // write. From the second save on, the store knows both.
  Runtime& rt = NewRun();
  BasicUserData* basic = BasicUserData::Ins();
  const std::optional<std::string> loaded = FileText("BasicUserData");
  basic->Save();
  EXPECT_NE(FileText("BasicUserData"), loaded) << "the backup it replaces was not made in this run";
  const std::optional<std::string> saved = FileText("BasicUserData");
  // The name changes and changes back before the save. What counts is the content at the moment of
  // saving, not that the field was assigned.
  basic->name = "other";
  basic->name = "kept";
  basic->Save();
  EXPECT_EQ(FileText("BasicUserData"), saved);
  ProbeRecord::Ins();
  const std::optional<std::string> probe = FileText("ProbeRecord");
  rt.Quit();
  EXPECT_EQ(FileText("BasicUserData"), saved) << "the quit save too";
  EXPECT_NE(FileText("ProbeRecord"), probe) << "a record not written in the run is written at quit";
  EXPECT_EQ(OnDisk("ProbeRecord")["value"], 7);

  // The backup going is a reason to write again.
  Runtime& next = NewRun();
  BasicUserData::Ins()->Save();
  // The first save writes and the second finds nothing to do. That leaves the deleted backup as
  // the only reason for the write at quit.
  BasicUserData::Ins()->Save();
  std::filesystem::remove(FileOf("BasicUserData").string() + ".bak");
  const std::optional<std::string> before = FileText("BasicUserData");
  next.Quit();
  EXPECT_NE(FileText("BasicUserData"), before);
  EXPECT_TRUE(std::filesystem::exists(FileOf("BasicUserData").string() + ".bak"));
}

// The period is measured on the wall clock and not in frames: one step after 299 s writes nothing,
// and one step after the last second brings it to 300 s writes the 5.
TEST_F(LocalDataTest, BatchSaveRunsOnceFiveMinutesOfWallClockHavePassed) {
  Runtime& rt = NewRun();
  ProbeRecord* probe = ProbeRecord::Ins();
  rt.Step();
  probe->value = 5;
  probe->dirty = true;

  rt.wallClock.Advance(299.0);
  rt.Step();
  EXPECT_EQ(OnDisk("ProbeRecord")["value"], 7) << "not yet five minutes";
  rt.wallClock.Advance(1.0);
  rt.Step();
  EXPECT_EQ(OnDisk("ProbeRecord")["value"], 5);

  // The period starts again from that save.
  probe->value = 6;
  rt.wallClock.Advance(200.0);
  rt.Step();
  EXPECT_EQ(OnDisk("ProbeRecord")["value"], 5);
}

struct UnusableFile {
  // Becomes the test's name suffix, so it may hold only characters that are allowed there, without
  // spaces.
  const char* label;
  // The file's text; the record's valid JSON encrypted under another password for the first.
  std::function<std::string()> text;
};

class UnusableRecordFileTest : public LocalDataTest, public ::testing::WithParamInterface<UnusableFile> {};

// These files are written raw, so no backup exists to fall back on, and the record has to start
// again with OnInit. The log capture begins before the run so that the error raised on loading is
// caught.
TEST_P(UnusableRecordFileTest, IsKeptAsideAndTheRecordStartsAfresh) {
  const std::string bad = GetParam().text();
  // Another record opens, so the profile is this password's and the one file is damage.
  WriteRaw("SiblingRecord", EncodeSaveRecord(nlohmann::json{{"value", 1}}, SaveSettings::Default()));
  WriteRaw("ProbeRecord", bad);
  LogCapture log;

  NewRun();
  EXPECT_EQ(ProbeRecord::Ins()->value, 7);
  EXPECT_EQ(ProbeRecord::inits, 1) << "a record started afresh runs OnInit";
  const std::string id = LocalData::EncodeString("ProbeRecord");
  const std::vector<std::string> kept = FilesStartingWith(id + ".corrupt-");
  ASSERT_THAT(kept, SizeIs(1));
  EXPECT_EQ(ReadFile(DataDir() / kept[0]), bad) << "the bad file is kept as it was";
  EXPECT_EQ(OnDisk("ProbeRecord")["value"], 7) << "the fresh record is written";
  ASSERT_GE(log.Count(LogLevel::Error), 1);
  // The first error names the record in plain form, not by its encoded file name.
  EXPECT_THAT(log.lines().front().text, HasSubstr("ProbeRecord"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnusableRecordFileTest,
    ::testing::Values(UnusableFile{"OtherPassword",
                                   [] {
                                     SaveSettings other = SaveSettings::Default();
                                     other.password += "-other";
                                     return EncodeSaveRecord(nlohmann::json{{"value", 3}}, other);
                                   }},
                      UnusableFile{"NotBase64", [] { return std::string("not a record file"); }},
                      UnusableFile{
                          "WrongShape",
                          [] {
                            // Decrypts and parses well, but the text does not fit the number the
                            // record expects.
                            return EncodeSaveRecord(nlohmann::json{{"value", "three"}}, SaveSettings::Default());
                          }},
                      UnusableFile{"UnknownField",
                                   [] {
                                     // An unknown field is refused and not ignored; a later save
                                     // would otherwise drop it without notice.
                                     return EncodeSaveRecord(nlohmann::json{{"valeu", 3}}, SaveSettings::Default());
                                   }}),
    [](const ::testing::TestParamInfo<UnusableFile>& file) { return std::string(file.param.label); });

TEST_F(LocalDataTest, OneFlippedByteFallsBackToTheBackup) {
  NewRun();
  BasicUserData::Ins()->name = "kept";
  BasicUserData::Ins()->Save();
  NewRun();  // the end of a run writes every record again: file and backup both hold "kept"

  std::string text = FileText("BasicUserData").value();
  // One character in the middle is swapped for another letter, with B used when it is already A,
  // so the text always differs. This comes after NewRun because ending the earlier run would write
  // over it, and before the record is first asked for in this run.
  char& c = text[text.size() / 2];
  c = c == 'A' ? 'B' : 'A';
  WriteRaw("BasicUserData", text);
  LogCapture log;
  EXPECT_EQ(BasicUserData::Ins()->name, "kept") << "read from the backup, not started afresh";
  EXPECT_TRUE(LoggedError(log, "BasicUserData"));
  const std::vector<std::string> kept = FilesStartingWith(LocalData::EncodeString("BasicUserData") + ".corrupt-");
  ASSERT_THAT(kept, SizeIs(1));
  EXPECT_EQ(ReadFile(DataDir() / kept[0]), text);
  EXPECT_EQ(OnDisk("BasicUserData")["name"], "kept");
}

// All seven saved fields get a value other than their default, so a field lost on the way would
// show. The copy is taken before NewRun because the record does not outlive its run.
TEST_F(LocalDataTest, ARecordWrittenByTheStoreReadsBackTheSame) {
  NewRun();
  BasicUserData* basic = BasicUserData::Ins();
  basic->uid = "u-1";
  basic->name = "Zoë";
  basic->facebookID = "fb";
  basic->soundOn = false;
  basic->musicOn = false;
  basic->vip = true;
  basic->level = 9;
  const nlohmann::json saved = basic->SavedFields();
  basic->Save();

  NewRun();
  EXPECT_EQ(BasicUserData::Ins()->SavedFields(), saved);
}

TEST_F(LocalDataTest, AFolderWhereARecordFileShouldBeIsDamageAndItsBackupIsUsed) {
  NewRun();
  ProbeRecord::Ins()->value = 12;
  ProbeRecord::Ins()->Save();
  NewRun();  // the end of the run writes it again: file and backup hold 12
  std::filesystem::remove(FileOf("ProbeRecord"));
  // The folder has something in it, so it cannot be cleared away as an empty one could. The
  // current run never asks for the probe, so its end does not write one here.
  std::filesystem::create_directories(FileOf("ProbeRecord") / "inside");
  LogCapture log;
  LocalData::ClearSaveFailure();

  NewRun();
  EXPECT_EQ(ProbeRecord::Ins()->value, 12) << "the backup is tried";
  EXPECT_EQ(ProbeRecord::inits, 1);
  EXPECT_TRUE(LoggedError(log, "not a regular file"));
  const std::vector<std::string> kept = FilesStartingWith(LocalData::EncodeString("ProbeRecord") + ".corrupt-");
  ASSERT_THAT(kept, SizeIs(1));
  EXPECT_TRUE(std::filesystem::is_directory(DataDir() / kept[0] / "inside")) << "the folder is kept aside whole";
  ProbeRecord::Ins()->value = 13;
  ProbeRecord::Ins()->Save();
  EXPECT_EQ(OnDisk("ProbeRecord")["value"], 13) << "later saves reach the disk";
  EXPECT_FALSE(LocalData::SaveFailure());
}

// The save failure is shared state outside any run. It is cleared before the failing saves, so
// that it can only come from them, and at the end, so that it does not reach the next test.
TEST_F(LocalDataTest, ASaveThatFailsIsKeptForTheCommandAndLoggedOncePerRecord) {
  NewRun();
  ProbeRecord::Ins()->Save();
  // The backup's place is taken by a folder with something in it: replacing the
  // file (which keeps the previous one as the backup) cannot succeed.
  const std::filesystem::path backup = DataDir() / (FileOf("ProbeRecord").filename().string() + ".bak");
  std::filesystem::remove(backup);
  std::filesystem::create_directories(backup / "x");
  LocalData::ClearSaveFailure();
  LogCapture log;
  ProbeRecord::Ins()->value = 21;
  ProbeRecord::Ins()->Save();
  // A second failing save, to show that the log line is not repeated.
  ProbeRecord::Ins()->Save();
  ASSERT_TRUE(LocalData::SaveFailure());
  EXPECT_THAT(*LocalData::SaveFailure(), HasSubstr("cannot save ProbeRecord (file " + FileOf("ProbeRecord").string()));
  int lines = 0;
  // Adds 1 for each line with the text, as the comparison converts to 0 or 1.
  for (const LogLine& line : log.lines()) lines += line.text.find("cannot save ProbeRecord") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(OnDisk("ProbeRecord")["value"], 7) << "the record file is as before";
  LocalData::ClearSaveFailure();
}

// Every record here was written under another password and none opens, which is taken as a wrong
// password and not as damage. The record then lives in memory with its defaults, and both the save
// and the quit leave the folder untouched.
TEST_F(LocalDataTest, AProfileThatDoesNotOpenWithThePasswordIsLeftAsItIs) {
  SaveSettings other = SaveSettings::Default();
  other.password += "-other";
  WriteRaw("ProbeRecord", EncodeSaveRecord(nlohmann::json{{"value", 3}}, other));
  WriteRaw("SiblingRecord", EncodeSaveRecord(nlohmann::json{{"value", 4}}, other));
  // The empty prefix matches every name, so this is the whole folder and would reveal a file set
  // aside, a backup or a temporary one.
  const std::vector<std::string> before = FilesStartingWith("");
  const std::optional<std::string> probeBefore = FileText("ProbeRecord");
  LocalData::ClearSaveFailure();
  LogCapture log;

  NewRun();
  EXPECT_EQ(ProbeRecord::Ins()->value, 7) << "defaults in memory";
  ProbeRecord::Ins()->Save();
  run().Quit();
  EXPECT_TRUE(LoggedError(log, "does not open with this password"));
  ASSERT_TRUE(LocalData::SaveFailure());
  EXPECT_EQ(FilesStartingWith(""), before) << "nothing moved aside or added";
  EXPECT_EQ(FileText("ProbeRecord"), probeBefore);
  LocalData::ClearSaveFailure();

  // With one record of this password beside them, the others are damage as usual.
  EXPECT_FALSE(ProfileRefusal(DataDir(), other));
  EXPECT_TRUE(ProfileRefusal(DataDir(), SaveSettings::Default()));
}

}  // namespace
}  // namespace strikeline::test
