// A process writing the profile is killed (SIGKILL) at random points, many times
// over one folder; after every kill the profile verifies and nothing that was
// committed (a save that returned) goes back.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>

#include "GameTypes.h"
#include "_Core/Scripts/UserData/ProfileTools.h"
#include "_Core/Scripts/UserData/UserCurrency.h"
#include "gameplay/UserSaveData.h"
#include "src/_Core/ProfileTestSupport.h"
#include "support/ChildProcess.h"

namespace strikeline::test {
namespace {

// Saves the level and the cash over and over, a line "<level> <cash>" after each
// pair of saves has returned.
int WriteForEver(const std::string& folder) {
  Paths::SetDataDir(folder);
  Log::SetConsole(false);
  Runtime run;
  RegisterGameTypes();
  UserSaveData* save = UserSaveData::Ins();
  Currency* cash = UserCurrency::Ins()->Cash();
  if (!save || !cash) return 3;
  for (;;) {
    save->UpdateNextLevel();
    cash->AddValue(1.0, true);
    const std::string line =
        std::to_string(save->level) + " " + std::to_string(static_cast<long long>(cash->Value())) + "\n";
    if (::write(STDOUT_FILENO, line.data(), line.size()) < 0) return 4;
  }
}
const ChildRegistration writer("profile-writer", &WriteForEver);

struct Committed {
  int level = 0;
  long long cash = 0;
};

// Reads the child's lines until it has committed `atLeast` pairs or the pipe ends;
// returns the last complete line's values.
Committed ReadLines(int fd, std::string& pending, Committed last, int atLeast) {
  int seen = 0;
  char buffer[4096];
  for (;;) {
    if (atLeast > 0 && seen >= atLeast) return last;
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 10000) <= 0) return last;
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) return last;
    pending.append(buffer, static_cast<size_t>(n));
    for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
      const std::string line = pending.substr(0, end);
      const size_t space = line.find(' ');
      last = {std::stoi(line.substr(0, space)), std::stoll(line.substr(space + 1))};
      ++seen;
    }
  }
}

class ProfileCrashTest : public ProfileTest {};

TEST_F(ProfileCrashTest, KilledWritersNeverLoseACommittedValueAndTheProfileVerifies) {
  const char* fromEnvironment = std::getenv("STRIKELINE_CRASH_KILLS");
  const int kills = fromEnvironment ? std::max(1, std::atoi(fromEnvironment)) : 25;
  std::mt19937 random(20261223);
  Committed committed;
  int loadedLevel = 0;
  for (int k = 0; k < kills; ++k) {
    SCOPED_TRACE("kill " + std::to_string(k));
    int fd = -1;
    const pid_t child = StartChild("profile-writer", DataDir().string(), &fd);
    std::string pending;
    // Past the first save, then a random moment more.
    committed = ReadLines(fd, pending, committed, 1);
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 30000)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    committed = ReadLines(fd, pending, committed, 0);
    ::close(fd);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;

    const ProfileCheck check = VerifyProfileFolder(DataDir(), SaveSettings::Default());
    for (const RecordFileProblem& p : check.problems) ADD_FAILURE() << p.record << ": " << p.reason;
    NewRun();
    RegisterGameTypes();
    const int level = UserSaveData::Ins()->level;
    const double cash = UserCurrency::Ins()->Cash()->Value();
    EXPECT_GE(level, committed.level) << "a committed level went back";
    EXPECT_GE(cash, static_cast<double>(committed.cash)) << "committed cash went back";
    EXPECT_GE(level, loadedLevel);
    loadedLevel = level;
    EXPECT_TRUE(FilesStartingWith(LocalData::EncodeString("UserSaveData") + ".corrupt-").empty());
    EXPECT_TRUE(FilesStartingWith(LocalData::EncodeString("UserCurrency") + ".corrupt-").empty());
    NewRun();
    std::string temporary;
    for (const std::string& name : FilesStartingWith(""))
      if (name.find(".tmp-") != std::string::npos) temporary += name + " ";
    EXPECT_EQ(temporary, "") << "the dead writer's temporary files are removed when the folder is opened";
  }
  EXPECT_GT(committed.level, kills) << "the writers got some saves done";
}

}  // namespace
}  // namespace strikeline::test
