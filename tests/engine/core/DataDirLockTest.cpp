// The profile lock let go of: the folder is free for another process, and a
// process that takes and lets go of many folders keeps no descriptor of them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/DataDirLock.h"
#include "engine/util/TempFolder.h"

using namespace strikeline;

namespace {

// Whether another process can lock the folder's lock file now.
bool FreeForAnother(const std::filesystem::path& dir) {
  const pid_t child = fork();
  if (child == 0) {
    const int fd = ::open((dir / DataDirLock::kFileName).c_str(), O_RDWR);
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    _exit(fd >= 0 && ::fcntl(fd, F_SETLK, &whole) == 0 ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

size_t OpenDescriptors() {
  size_t n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
  return n;
}

}  // namespace

TEST(DataDirLockTest, AReleasedFolderIsFreeForAnotherProcessAndKeepsNoDescriptor) {
  TempFolder folder("strikeline-lock-test");
  DataDirLock::Acquire(folder.path());
  EXPECT_FALSE(FreeForAnother(folder.path()));
  DataDirLock::Release(folder.path());
  EXPECT_TRUE(FreeForAnother(folder.path()));
  DataDirLock::Release(folder.path());  // not held: nothing happens

  const size_t before = OpenDescriptors();
  for (int i = 0; i < 50; ++i) {
    TempFolder scratch("strikeline-lock-test");
    DataDirLock::Acquire(scratch.path());
    DataDirLock::Release(scratch.path());
  }
  EXPECT_EQ(OpenDescriptors(), before);
}
