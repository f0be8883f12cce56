/*
 * Exercises the save store on a temporary folder, checking both what its calls report and which
 * files they leave behind. A record is one file named after its identifier, with the previous good
 * version beside it as .bak and unreadable versions moved to .corrupt- names. Many tests open a
 * second store on the same folder to play a new run or another writer, since a store remembers the
 * files it loaded or wrote. Error lines are collected by the fixture, which checks after each test
 * that none of them gives a password away.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/save/SaveCodec.h"
#include "engine/save/SaveStore.h"
#include "engine/util/AtomicFile.h"
#include "engine/util/Base64.h"
#include "engine/util/TempFolder.h"

namespace strikeline {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::Not;

// Made of characters that are legal in a file name, so the tests can use it unchanged as the name
// of the record's file.
const std::string kId = "VXNlckN1cnJlbmN5";
// The word "secret" matters: TearDown searches the error lines for it, so another password is
// covered only if it contains that word too.
const std::string kPassword = "first secret";

// A new fixture object is built for each test, so the collected error lines start empty.
class SaveStoreTest : public ::testing::Test {
 protected:
  SaveSettings Settings(const std::string& password = kPassword) {
    SaveSettings settings;
    settings.password = password;
    settings.write.durable = false;  // no need to reach the platter in tests
    return settings;
  }
  // Each call gives a store that knows nothing of earlier ones. The callback captures this
  // fixture, so a store must not outlive it.
  SaveStore Store(const std::string& password = kPassword) {
    return SaveStore(folder_.path(), Settings(password), [this](const std::string& line) { errors_.push_back(line); });
  }
  std::filesystem::path File(const std::string& name) const { return folder_.path() / name; }
  std::string Text(const std::string& name) const { return ReadFile(File(name)).value(); }
  // The last value() throws when decoding failed, which turns an unreadable file into a test
  // failure.
  json Decoded(const std::string& name, const std::string& password = kPassword) {
    return DecodeSaveRecord(Text(name), Settings(password)).value.value();
  }
  // Runs after each test body, even when an ASSERT ended it early.
  void TearDown() override {
    for (const std::string& line : errors_) EXPECT_THAT(line, Not(HasSubstr("secret")));
  }

  TempFolder folder_;
  std::vector<std::string> errors_;
};

TEST_F(SaveStoreTest, WriteThenLoadRoundTripsAndKeepsThePreviousFile) {
  SaveStore store = Store();
  const json first{{"list", {{"Cash", {{"value", 10}}}}}};
  const json second{{"list", {{"Cash", {{"value", 25}}}}}};
  EXPECT_FALSE(store.Exists(kId));
  // Missing means there was no file at all; Fresh, in the tests below, means a file was there but
  // could not be used.
  EXPECT_EQ(store.Load(kId).status, LoadStatus::Missing);

  store.Write(kId, first);
  EXPECT_TRUE(store.Exists(kId));
  // The first write has nothing to preserve, so no backup appears yet.
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{kId});
  store.Write(kId, second);
  EXPECT_EQ(folder_.Names(), (std::vector<std::string>{kId, kId + ".bak"}));
  EXPECT_EQ(Decoded(kId + ".bak"), first);

  // A new store (a new run) reads what the last one wrote.
  const LoadResult result = Store().Load(kId);
  EXPECT_EQ(result.status, LoadStatus::Loaded);
  EXPECT_EQ(result.value, second);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(SaveStoreTest, SameValueWrittenTwiceGivesDifferentFiles) {
  SaveStore store = Store();
  store.Write(kId, json{{"level", 1}});
  const std::string first = Text(kId);
  store.Write(kId, json{{"level", 1}});
  // Equal values still differ on disk because each write draws a new IV, so comparing file texts
  // says nothing about whether the values are equal.
  EXPECT_NE(Text(kId), first);
}

// Holds: the file and its backup both hold the value, by what the store itself
// loaded and wrote, only while the files are still those.
TEST_F(SaveStoreTest, HoldsAValueOnlyWhileTheFileAndItsBackupBothHoldIt) {
  const json three{{"level", 3}}, four{{"level", 4}};
  SaveStore writer = Store();
  EXPECT_FALSE(writer.Holds(kId, three)) << "nothing written yet";
  writer.Write(kId, three);
  EXPECT_FALSE(writer.Holds(kId, three)) << "no backup yet";
  // Writing the same value again is what moves the first copy into the backup and makes both files
  // hold it.
  writer.Write(kId, three);
  EXPECT_TRUE(writer.Holds(kId, three));
  EXPECT_FALSE(writer.Holds(kId, four));
  writer.Write(kId, four);
  EXPECT_FALSE(writer.Holds(kId, four)) << "the backup holds level 3";
  // After the previous write the file held level 4 and the backup level 3; this one pushes level 3
  // out.
  writer.Write(kId, four);
  EXPECT_TRUE(writer.Holds(kId, four));

  SaveStore reader = Store();
  EXPECT_FALSE(reader.Holds(kId, four)) << "a store knows only what it loaded or wrote";
  ASSERT_EQ(reader.Load(kId).status, LoadStatus::Loaded);
  EXPECT_FALSE(reader.Holds(kId, four)) << "a backup it did not make is not read";
  reader.Write(kId, four);
  EXPECT_TRUE(reader.Holds(kId, four)) << "the loaded file became the backup";

  // Another writer replaces the file, or the backup goes: what was known is not trusted.
  Store().Write(kId, four);
  // The other store wrote level 4 as well, so the values would still agree. The answer is no
  // because the file is not the one this reader knew.
  EXPECT_FALSE(reader.Holds(kId, four));
  // Two writes are needed, so that the file and the backup are both ones this store wrote itself.
  reader.Write(kId, four);
  reader.Write(kId, four);
  ASSERT_TRUE(reader.Holds(kId, four));
  std::filesystem::remove(File(kId + ".bak"));
  EXPECT_FALSE(reader.Holds(kId, four));
}

// A batch: every write is in place at once (a killed process loses none of them),
// a record written twice keeps its first text as the backup, and a folder flush
// that fails at the commit is an error naming the folder.
TEST_F(SaveStoreTest, ABatchPutsEachWriteInPlaceAndItsCommitFlushesTheFolder) {
  SaveSettings durable = Settings();
  // The fixture turns durability off; it is needed here because the folder flush at the commit is
  // under test.
  durable.write.durable = true;
  const std::string other = "VXNlclNhdmVEYXRh";
  SaveStore store(folder_.path(), durable, [this](const std::string& line) { errors_.push_back(line); });
  store.Write(kId, json{{"level", 1}});
  store.BeginBatch();
  store.Write(kId, json{{"level", 2}});
  store.Write(other, json{{"cash", 5}});
  store.Write(kId, json{{"level", 3}});
  // A separate store reads from disk, so this cannot be answered from what the writing store
  // remembers.
  EXPECT_EQ(Store().Load(kId).value, (json{{"level", 3}})) << "in place before the commit";
  // Level 1, from before the batch, is gone: the second write of the record in the batch replaced
  // it as the backup.
  EXPECT_EQ(Decoded(kId + ".bak"), (json{{"level", 2}}));
  EXPECT_EQ(Store().Load(other).value, (json{{"cash", 5}}));
  store.CommitBatch();
  store.CommitBatch();  // nothing left to flush

  store.BeginBatch();
  store.Write(other, json{{"cash", 6}});
  // Removing the folder while the batch is open leaves the commit nothing to flush, which forces
  // the error.
  std::filesystem::remove_all(folder_.path());
  try {
    store.CommitBatch();
    // Reached only if the commit did not throw; it records the failure without leaving the test.
    ADD_FAILURE() << "the folder flush cannot have succeeded";
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), HasSubstr(folder_.path().string()));
  }
  // The folder must exist again before the next write can put a file in it.
  std::filesystem::create_directories(folder_.path());
  store.Write(other, json{{"cash", 7}});  // the failed commit ended the batch
  EXPECT_EQ(Store().Load(other).value, (json{{"cash", 7}}));
  // The failed commit is reported by its exception alone and adds no error line.
  EXPECT_TRUE(errors_.empty());
}

TEST_F(SaveStoreTest, WrongPasswordKeepsTheFileAsideAndStartsAfresh) {
  Store("other secret").Write(kId, json{{"level", 9}});
  const std::string original = Text(kId);

  SaveStore store = Store();
  const LoadResult result = store.Load(kId);
  EXPECT_EQ(result.status, LoadStatus::Fresh);
  EXPECT_FALSE(result.value.has_value());
  // MatchesRegex has to match the whole name, so a counter added after a name clash would fail
  // here; this test sets only one file aside.
  EXPECT_THAT(result.keptAs.filename().string(), MatchesRegex(kId + "\\.corrupt-[0-9]{8}T[0-9]{6}"));
  EXPECT_EQ(ReadFile(result.keptAs), original);
  EXPECT_FALSE(store.Exists(kId));
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_THAT(errors_[0], HasSubstr(kId));
  // The codec reports only a tag mismatch here, so the message has to offer the password as a
  // possible cause.
  EXPECT_THAT(errors_[0], HasSubstr("wrong password"));

  // The caller then writes its new record; nothing of the old one is overwritten.
  store.Write(kId, json{{"level", 1}});
  EXPECT_EQ(store.Load(kId).value, (json{{"level", 1}}));
  EXPECT_EQ(ReadFile(result.keptAs), original);
}

TEST_F(SaveStoreTest, DamagedFileFallsBackToBackupAndIsRepaired) {
  SaveStore writer = Store();
  writer.Write(kId, json{{"level", 4}});
  writer.Write(kId, json{{"level", 5}});
  std::string damaged = Text(kId);
  // Puts in a different Base64 letter whatever stood there. The record is 92 bytes, or 124
  // characters, so character 62 carries bits of byte 46, inside the IV: the text still decodes as
  // Base64 and fails at the tag.
  damaged[damaged.size() / 2] = damaged[damaged.size() / 2] == 'A' ? 'B' : 'A';
  WriteFileAtomically(File(kId), damaged);

  SaveStore store = Store();
  const LoadResult result = store.Load(kId);
  EXPECT_EQ(result.status, LoadStatus::FromBackup);
  EXPECT_EQ(result.value, (json{{"level", 4}}));
  // The whole recovery, from setting the file aside to restoring the backup, gives a single error
  // line.
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_THAT(errors_[0], HasSubstr(kId));
  EXPECT_EQ(ReadFile(result.keptAs), damaged);
  // The record file holds the backup again, so the next run loads it directly.
  EXPECT_EQ(Decoded(kId), (json{{"level", 4}}));
  EXPECT_EQ(Store().Load(kId).status, LoadStatus::Loaded);
  // Still one line, so the second load found nothing to complain about.
  EXPECT_EQ(errors_.size(), 1u);
}

TEST_F(SaveStoreTest, RecordRejectedByItsShapeCheckCountsAsBad) {
  // at() throws when the key is absent, so a check that throws has to count as a rejection just
  // like one that returns false. The records with "other" below take that path.
  const auto hasLevel = [](const json& value) { return value.at("level").is_number(); };
  SaveStore writer = Store();
  writer.Write(kId, json{{"level", 2}});
  // Decodes without trouble but holds text instead of a number, so only the shape check can reject
  // it.
  writer.Write(kId, json{{"level", "two"}});

  const LoadResult fromBackup = Store().Load(kId, hasLevel);
  EXPECT_EQ(fromBackup.status, LoadStatus::FromBackup);
  EXPECT_EQ(fromBackup.value, (json{{"level", 2}}));
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_THAT(errors_[0], HasSubstr("rejected"));

  // Neither the file nor its backup has the shape: both are kept aside.
  errors_.clear();
  // The load above put level 2 back in the record file. Two writes are needed to push it out of
  // both the file and the backup.
  writer.Write(kId, json{{"other", 1}});
  writer.Write(kId, json{{"other", 2}});
  const LoadResult fresh = Store().Load(kId, hasLevel);
  EXPECT_EQ(fresh.status, LoadStatus::Fresh);
  EXPECT_EQ(folder_.Names().size(), 3u);  // the first kept copy, then file and backup
  for (const std::string& name : folder_.Names()) EXPECT_THAT(name, HasSubstr(".corrupt-"));
  // One line for the file and one for its backup.
  EXPECT_EQ(errors_.size(), 2u);
}

TEST_F(SaveStoreTest, FailedWriteLeavesThePreviousRecordReadable) {
  Store().Write(kId, json{{"level", 3}});
  SaveSettings failing = Settings();
  // Returning true makes the write fail once the temporary file exists but before it takes the
  // record's place.
  failing.write.failBeforeReplace = [](const std::filesystem::path& temporary) {
    // rfind with position 0 tests for a prefix, so a temporary file for the backup, whose name
    // goes on with .bak, does not match and its write goes ahead.
    return temporary.filename().string().rfind(kId + ".tmp", 0) == 0;  // the record, not .bak
  };
  SaveStore store(folder_.path(), failing, [this](const std::string& l) { errors_.push_back(l); });
  try {
    store.Write(kId, json{{"level", 4}});
    ADD_FAILURE() << "the write did not fail";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), HasSubstr(kId));
  }
  const LoadResult result = Store().Load(kId);
  // Loaded rather than FromBackup: the record file itself was never disturbed.
  EXPECT_EQ(result.status, LoadStatus::Loaded);
  EXPECT_EQ(result.value, (json{{"level", 3}}));
  // The failed write also has to clear away its own temporary file.
  for (const std::string& name : folder_.Names()) EXPECT_THAT(name, Not(HasSubstr(".tmp")));
}

TEST_F(SaveStoreTest, WritingOverAnUndecodableFileKeepsItFirst) {
  // The store knows the file it last wrote; a file replaced or written in place
  // since then is looked at again.
  const std::vector<std::function<void(const std::filesystem::path&)>> spoilers = {
      [](const std::filesystem::path& file) { WriteFileAtomically(file, "garbage written by someone else"); },
      [](const std::filesystem::path& file) {
        // Truncates and rewrites the existing file instead of swapping in a new one. The temporary
        // stream closes at the end of the statement, so the text is on file before the store
        // looks.
        std::ofstream(file, std::ios::trunc) << "garbage written by someone else";
      }};
  for (const auto& spoil : spoilers) {
    // Each round starts from an empty folder, because the file count below is exact.
    std::filesystem::remove_all(folder_.path());
    std::filesystem::create_directories(folder_.path());
    errors_.clear();
    SaveStore store = Store();
    store.Write(kId, json{{"level", 1}});
    // Comes after the store's own write, so what the store remembers about the file is out of date
    // when it writes again.
    spoil(File(kId));
    store.Write(kId, json{{"level", 2}});

    EXPECT_EQ(Decoded(kId), (json{{"level", 2}}));
    EXPECT_FALSE(std::filesystem::exists(File(kId + ".bak")));  // garbage is no backup
    ASSERT_EQ(folder_.Names().size(), 2u);
    // Index 1 is covered by the ASSERT on the size and relies on the record's own name being
    // listed first.
    const std::string kept = folder_.Names()[1];
    EXPECT_THAT(kept, HasSubstr(kId + ".corrupt-"));
    EXPECT_EQ(Text(kept), "garbage written by someone else");
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_THAT(errors_[0], HasSubstr(kId));
  }
}

TEST_F(SaveStoreTest, GarbageEmptyAndTruncatedFilesNeverCrash) {
  const std::string good = EncodeSaveRecord(json{{"level", 1}}, Settings());
  std::mt19937 random(3);
  std::string noise(5000, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  // The samples stop at different checks. Cutting 4 characters removes one whole Base64 group, so
  // that text still decodes, to 90 bytes, and fails only at the tag.
  const std::string contents[] = {
      "",
      "\n",
      "AAAA",
      noise,
      Base64Encode(noise),
      good.substr(0, good.size() / 2),
      good.substr(0, good.size() - 4),
      std::string(good.size(), '='),
      "{\"level\":1}",
  };
  std::set<std::filesystem::path> kept;
  for (const std::string& text : contents) {
    errors_.clear();
    WriteFileAtomically(File(kId), text);
    const LoadResult result = Store().Load(kId);
    // The samples are written straight to the file and not through a store, so there is no backup
    // to fall back on.
    EXPECT_EQ(result.status, LoadStatus::Fresh);
    EXPECT_EQ(errors_.size(), 1u);
    EXPECT_EQ(ReadFile(result.keptAs), text);
    kept.insert(result.keptAs);  // names taken in the same second get "-2", "-3", ...
  }
  // A name used twice would overwrite an earlier kept file and leave the set smaller than the list
  // of samples.
  EXPECT_EQ(kept.size(), std::size(contents));
}

TEST_F(SaveStoreTest, IdentifiersMapToLegalFileNames) {
  SaveStore store = Store();
  const std::string identifier = "a/b+c==";
  // The slash would lead into a subfolder, so it becomes an underscore, while plus and equals
  // signs stay as they are.
  EXPECT_EQ(store.FileFor(identifier), File("a_b+c=="));
  store.Write(identifier, json{{"x", 1}});
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"a_b+c=="});
  EXPECT_EQ(store.Load(identifier).value, (json{{"x", 1}}));

  // The single and double dot name the folder itself and its parent. The last sample needs its
  // length of 3, since without it the string would end at the zero byte and become the legal name
  // "a".
  for (const std::string& bad : {std::string(), std::string("."), std::string(".."), std::string("a\0b", 3)}) {
    EXPECT_THROW(store.FileFor(bad), std::invalid_argument);
    EXPECT_THROW(store.Write(bad, json::object()), std::invalid_argument);
    EXPECT_THROW(store.Load(bad), std::invalid_argument);
  }
  // The refused identifiers left no files behind.
  EXPECT_EQ(folder_.Names().size(), 1u);
}

TEST_F(SaveStoreTest, OpeningAFolderRemovesOnlyTheTemporaryFilesOfDeadWriters) {
  // A child that exits at once leaves a process id that no process has.
  const pid_t child = ::fork();
  // _exit skips the exit handlers and buffered output the child inherited from the test program.
  if (child == 0) ::_exit(0);
  ASSERT_GT(child, 0);
  // An ended child keeps its process id until its parent waits for it, so without the wait its
  // temporary file would still seem to have a living owner.
  int status = 0;
  ::waitpid(child, &status, 0);
  // The number after .tmp- is the writer's process id, which is how an abandoned file is told from
  // one still being written.
  const std::string dead = kId + ".tmp-" + std::to_string(child) + "-12345";
  const std::string mine = kId + ".tmp-" + std::to_string(::getpid()) + "-1";
  const std::string init = kId + ".tmp-1-7";  // pid 1 is always there
  // The last name has no process id where one belongs, so it must be left alone.
  for (const std::string& name : {dead, mine, init, std::string("notes.tmp-x-1")})
    WriteFileAtomically(File(name), "partial", Settings().write);
  std::filesystem::create_directory(File(kId + ".tmp-" + std::to_string(child) + "-9"));

  // Opening the store is enough to trigger the cleanup; no load or write follows.
  SaveStore store = Store();
  EXPECT_FALSE(std::filesystem::exists(File(dead)));
  for (const std::string& name : {mine, init, std::string("notes.tmp-x-1")})
    EXPECT_TRUE(std::filesystem::exists(File(name))) << name;
  EXPECT_TRUE(std::filesystem::is_directory(File(kId + ".tmp-" + std::to_string(child) + "-9")))
      << "only files are removed";
}

TEST_F(SaveStoreTest, APathThatIsNoFileIsDamageKeptAsideWithTheBackupTried) {
  {
    SaveStore store = Store();
    store.Write(kId, json{{"v", 1}});
    store.Write(kId, json{{"v", 2}});
  }
  std::filesystem::remove(File(kId));
  // The inner folder keeps the directory from being empty, so it has to be moved with its content
  // and cannot simply be deleted.
  std::filesystem::create_directories(File(kId) / "sub");
  SaveStore store = Store();
  const LoadResult loaded = store.Load(kId);
  EXPECT_EQ(loaded.status, LoadStatus::FromBackup);
  EXPECT_EQ(loaded.value, (json{{"v", 1}}));
  EXPECT_TRUE(std::filesystem::is_directory(loaded.keptAs / "sub"));
  EXPECT_EQ(Decoded(kId), (json{{"v", 1}}));

  // Without a backup: kept aside, afresh, and the next write succeeds.
  std::filesystem::remove(File(kId + ".bak"));
  // The load above restored a regular file here, which has to go before a folder can take its
  // name.
  std::filesystem::remove(File(kId));
  std::filesystem::create_directory(File(kId));
  EXPECT_EQ(store.Load(kId).status, LoadStatus::Fresh);
  EXPECT_FALSE(std::filesystem::exists(File(kId)));
  // No load comes between this and the write, so the write must deal with the folder itself.
  std::filesystem::create_directory(File(kId));
  store.Write(kId, json{{"v", 3}});  // a folder in the way is moved aside, not written into
  EXPECT_EQ(Decoded(kId), (json{{"v", 3}}));
}

TEST_F(SaveStoreTest, ReplacePutsAGoodCopyBackAndKeepsTheCurrentFileAside) {
  SaveStore store = Store();
  store.Write(kId, json{{"v", 1}});
  // This is the encoded text of the file, not the JSON, and Replace expects it in that form.
  const std::string good = Text(kId);
  store.Write(kId, json{{"v", 2}});
  // The return value is the path where the replaced file now lies.
  const std::filesystem::path kept = store.Replace(kId, good);
  EXPECT_EQ(Decoded(kId), (json{{"v", 1}}));
  EXPECT_EQ(DecodeSaveRecord(ReadFile(kept).value(), Settings()).value, (json{{"v", 2}}));
  // Text that does not decode under the store's password is turned away before the current file is
  // touched, as the next check confirms.
  EXPECT_THROW(store.Replace(kId, EncodeSaveRecord(json{{"v", 9}}, Settings("other"))), std::invalid_argument);
  EXPECT_EQ(Decoded(kId), (json{{"v", 1}}));
}

TEST(SaveSettingsTest, PasswordComesFromTheEnvironmentWhenSet) {
  const char* saved = std::getenv("STRIKELINE_SAVE_PASSWORD");
  // Copied at once, because the pointer from getenv may no longer be valid after the environment
  // is changed.
  const std::string restore = saved ? saved : "";
  unsetenv("STRIKELINE_SAVE_PASSWORD");
  EXPECT_EQ(SaveSettings::Default().password, "qkrowtbelz");
  EXPECT_EQ(SaveSettings::Default().iterations, 1000);
  setenv("STRIKELINE_SAVE_PASSWORD", "from environment", 1);
  EXPECT_EQ(SaveSettings::Default().password, "from environment");
  // A variable that is set but empty counts as not set, so the default applies.
  setenv("STRIKELINE_SAVE_PASSWORD", "", 1);
  EXPECT_EQ(SaveSettings::Default().password, "qkrowtbelz");
  // The checks above are EXPECTs, so a failed one still lets the test get here and put the
  // environment back for the tests that follow.
  if (saved) {
    setenv("STRIKELINE_SAVE_PASSWORD", restore.c_str(), 1);
  } else {
    unsetenv("STRIKELINE_SAVE_PASSWORD");
  }
}

}  // namespace
}  // namespace strikeline
