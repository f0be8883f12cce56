/*
 * Exercises whole-file writes on real files in a temporary folder: plain replacement, replacement
 * that keeps the previous contents under a second name, and stamps that tell one state of a file
 * from another. Most tests end by listing the folder, because a leftover temporary file would show
 * up there even when the contents are right. Failures are forced with a hook that runs once the
 * new contents are written but the record is not yet replaced.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/util/AtomicFile.h"
#include "engine/util/TempFolder.h"

namespace strikeline {
namespace {

TEST(AtomicFileTest, WritesAndReplacesWholeContents) {
  TempFolder folder;
  const auto file = folder.path() / "record";
  // The length is passed because the text holds a zero byte; without it the string would end after
  // the "a".
  const std::string binary("a\0b\xff", 4);
  // The order matters: an empty write after "first" shows that the old text goes away completely.
  for (const std::string& contents : {std::string("first"), std::string(), binary, std::string(100000, 'x')}) {
    WriteFileAtomically(file, contents);
    EXPECT_EQ(ReadFile(file), contents);
  }
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"record"});
}

TEST(AtomicFileTest, FailureAfterTemporaryFileLeavesOldFileAndNoLeftovers) {
  TempFolder folder;
  const auto file = folder.path() / "record";
  WriteFileAtomically(file, "old");

  AtomicWriteOptions options;
  std::filesystem::path seenTemporary;
  // Returning true makes the write fail at this point. The path is kept so that its folder can be
  // checked afterwards.
  options.failBeforeReplace = [&](const std::filesystem::path& temporary) {
    seenTemporary = temporary;
    EXPECT_EQ(ReadFile(temporary), "new");  // fully written before it would replace
    return true;
  };
  // Caught by hand and not with EXPECT_THROW, because the message has to name the target file and
  // not the temporary one.
  try {
    WriteFileAtomically(file, "new", options);
    ADD_FAILURE() << "the write did not fail";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
  }
  // The temporary file has to share the target's folder: a rename replaces a file in one step only
  // within one file system.
  EXPECT_EQ(seenTemporary.parent_path(), folder.path());
  EXPECT_EQ(ReadFile(file), "old");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"record"});
}

TEST(AtomicFileTest, WriteIntoMissingFolderFailsNamingTheFile) {
  TempFolder folder;
  const auto file = folder.path() / "missing" / "record";
  try {
    WriteFileAtomically(file, "x");
    ADD_FAILURE() << "the write did not fail";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
  }
  // The missing folder was not created on the way to the failure.
  EXPECT_TRUE(folder.Names().empty());
}

TEST(AtomicFileTest, PreservedCopyKeepsTheOldContentsThroughLaterWrites) {
  TempFolder folder;
  const auto file = folder.path() / "record";
  const auto copy = folder.path() / "record.bak";
  WriteFileAtomically(file, "one");
  // The copy may be a second name of the same file and not a duplicate of its bytes. It keeps
  // "one" because the next write puts a new file under the record's name; writing into the old one
  // would change both.
  PreserveFileAs(file, copy);
  WriteFileAtomically(file, "two");
  EXPECT_EQ(ReadFile(copy), "one");
  PreserveFileAs(file, copy);  // replaces the earlier copy
  WriteFileAtomically(file, "three");
  EXPECT_EQ(ReadFile(copy), "two");
  EXPECT_EQ(ReadFile(file), "three");

  // With no source there is nothing to keep, and the copy from before must survive the failed
  // call.
  EXPECT_THROW(PreserveFileAs(folder.path() / "none", copy), std::runtime_error);
  EXPECT_EQ(ReadFile(copy), "two");
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"record", "record.bak"}));

  // Kept twice with no write between (a write killed after keeping its backup): the
  // copy is already that file, and no temporary name is left behind.
  PreserveFileAs(file, copy);
  // On POSIX, renaming a file over another name of that same file does nothing and leaves both
  // names, so a temporary link would stay behind unless it is removed separately.
  PreserveFileAs(file, copy);
  EXPECT_EQ(ReadFile(copy), "three");
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"record", "record.bak"}));
}

TEST(AtomicFileTest, ReplaceKeepsThePreviousContentsAndFailsWholly) {
  TempFolder folder;
  const auto file = folder.path() / "record";
  const auto previous = folder.path() / "record.bak";
  ReplaceKeepingPrevious(file, "one", previous);  // nothing to keep yet
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"record"});
  // The copy trails the record by one write: after "three" it holds "two", and "one" is gone.
  for (const char* next : {"two", "three"}) ReplaceKeepingPrevious(file, next, previous);
  EXPECT_EQ(ReadFile(file), "three");
  EXPECT_EQ(ReadFile(previous), "two");

  // A folder where the copy goes: the write fails and both names are as before.
  std::filesystem::remove(previous);
  std::filesystem::create_directory(previous);
  // The entry inside matters: an empty folder could be deleted to make room, one with contents
  // cannot be removed so simply.
  std::filesystem::create_directory(previous / "inside");
  EXPECT_THROW(ReplaceKeepingPrevious(file, "four", previous), std::runtime_error);
  EXPECT_EQ(ReadFile(file), "three");
  EXPECT_TRUE(std::filesystem::is_directory(previous / "inside"));
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"record", "record.bak"}));
}

TEST(AtomicFileTest, ReplaceRewritesThePreviousCopyOnlyWhenItIsAFileOfItsOwn) {
  TempFolder folder;
  const auto file = folder.path() / "record";
  const auto previous = folder.path() / "record.bak";
  const auto other = folder.path() / "other";
  for (const char* next : {"one", "two"}) ReplaceKeepingPrevious(file, next, previous);
  // A longer then a shorter text over the same copy: nothing of the longer one stays.
  const std::string longer(5000, 'l');
  // The new text is written into the file that held the previous copy. When "four" is written that
  // copy holds the 5000 letters, so without cutting the file to length the record would read
  // "four" followed by the rest of them.
  for (const std::string& next : {longer, std::string("three"), std::string("four")}) {
    ReplaceKeepingPrevious(file, next, previous);
  }
  EXPECT_EQ(ReadFile(file), "four");
  EXPECT_EQ(ReadFile(previous), "three");

  // A copy with another name too is not written through: that name keeps its text.
  std::filesystem::create_hard_link(previous, other);
  // Both names share one file holding "three". Writing the new text into it would change "other"
  // as well, so the copy has to be replaced by a separate file.
  ReplaceKeepingPrevious(file, "five", previous);
  EXPECT_EQ(ReadFile(file), "five");
  EXPECT_EQ(ReadFile(previous), "four");
  EXPECT_EQ(ReadFile(other), "three");
  std::filesystem::remove(other);
  // Nor is a copy that is a second name of the record itself (a restore leaves one).
  std::filesystem::remove(previous);
  std::filesystem::create_hard_link(file, previous);
  // Here writing into the copy would overwrite the live record before the replacement, and lose
  // the "five" that is to be kept.
  ReplaceKeepingPrevious(file, "five again", previous);
  EXPECT_EQ(ReadFile(file), "five again");
  EXPECT_EQ(ReadFile(previous), "five");
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"record", "record.bak"}));

  // Failing once the copy is rewritten: the record is untouched and the torn copy gone.
  AtomicWriteOptions failing;
  failing.failBeforeReplace = [&](const std::filesystem::path& newContents) {
    // The path given to the hook is the copy itself and not a temporary name, which shows where
    // the new text goes when the copy is an ordinary file of its own.
    EXPECT_EQ(newContents, previous);
    EXPECT_EQ(ReadFile(newContents), "six");
    return true;
  };
  EXPECT_THROW(ReplaceKeepingPrevious(file, "six", previous, failing), std::runtime_error);
  EXPECT_EQ(ReadFile(file), "five again");
  // The price of this failure is the backup: its old text was already overwritten, so it is
  // removed. The next successful write makes a new one from the record.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"record"});
  ReplaceKeepingPrevious(file, "seven", previous);
  EXPECT_EQ(ReadFile(previous), "five again");
}

TEST(AtomicFileTest, TwoProcessesWritingOneRecordNeverLeaveItTorn) {
  TempFolder folder;
  const auto file = folder.path() / "record";
  const auto previous = folder.path() / "record.bak";
  // The texts differ in both length and letters, so a cut or mixed file equals none of them.
  const std::string first = "first", longer(3000, 'a'), shorter(1000, 'b');
  // Writing twice gives the record and its copy known contents before the writers start, so the
  // first reads cannot find the file missing.
  for (int i = 0; i < 2; ++i) ReplaceKeepingPrevious(file, first, previous);
  AtomicWriteOptions quick;
  quick.durable = false;
  std::vector<pid_t> writers;
  for (const std::string* text : {&longer, &shorter}) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child leaves through _exit and never returns from the test. A normal return would run
    // the TempFolder destructor in the child and carry on with the remaining tests there.
    if (pid == 0) {
      for (int i = 0; i < 300; ++i) ReplaceKeepingPrevious(file, *text, previous, quick);
      ::_exit(0);
    }
    writers.push_back(pid);
  }
  // An empty result equals none of the texts, so a moment in which the record does not exist also
  // counts as torn.
  auto whole = [&](const std::optional<std::string>& read) {
    return read == first || read == longer || read == shorter;
  };
  int reads = 0, torn = 0;
  for (bool running = true; running; ++reads) {
    if (!whole(ReadFile(file))) ++torn;
    running = false;
    // With WNOHANG, waitpid returns 0 while the child runs. Once a child has been collected,
    // asking again gives -1, so it still counts as finished. Reading goes on until both writers
    // are done.
    for (pid_t pid : writers) running = running || ::waitpid(pid, nullptr, WNOHANG) == 0;
  }
  for (pid_t pid : writers) ::waitpid(pid, nullptr, 0);
  EXPECT_EQ(torn, 0) << "of " << reads << " reads";
  EXPECT_TRUE(whole(ReadFile(file)));
  EXPECT_TRUE(whole(ReadFile(previous)));
}

TEST(AtomicFileTest, AStampChangesWhenTheFileIsReplacedOrWrittenInPlace) {
  TempFolder folder;
  const auto file = folder.path() / "record";
  EXPECT_EQ(StampOf(file), std::nullopt);
  EXPECT_EQ(StampOf(folder.path()), std::nullopt);  // no regular file
  // The stamp is returned by the write itself, and has to match one taken from the file
  // afterwards.
  const FileStamp written = WriteFileAtomically(file, "same");
  EXPECT_EQ(StampOf(file), written);
  const FileStamp replaced = ReplaceKeepingPrevious(file, "same", folder.path() / "record.bak");
  EXPECT_EQ(StampOf(file), replaced);
  // The text is the same both times, so the stamp has to tell the files apart and not their
  // contents.
  EXPECT_NE(replaced, written);
  // The stream is a temporary and closes at the end of this statement, so the text is in the file
  // before the next stamp is taken. The size goes from 4 to 7 bytes.
  std::ofstream(file, std::ios::trunc) << "changed";  // same inode
  EXPECT_NE(StampOf(file), replaced);
}

TEST(AtomicFileTest, ReadTellsMissingFromUnreadable) {
  TempFolder folder;
  EXPECT_EQ(ReadFile(folder.path() / "none"), std::nullopt);
  // A missing file is an ordinary answer, returned as an empty optional; something that exists but
  // cannot be read as a file is an error.
  EXPECT_THROW(ReadFile(folder.path()), std::runtime_error);  // a folder, not a file
}

}  // namespace
}  // namespace strikeline
