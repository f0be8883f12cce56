// A process writing the profile is killed (SIGKILL) at random points, many times
// over one folder; after every kill the profile verifies and nothing that was
// committed (a save that returned) goes back, and no purchase (a shop item, a
// paid spin) is left paid for and not given.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "GameTypes.h"
#include "_Core/Scripts/Features/LuckySpin/SpinDriver.h"
#include "_Core/Scripts/Features/LuckySpin/SpinSetting.h"
#include "_Core/Scripts/UserData/LocalData.h"
#include "_Core/Scripts/UserData/ProfileTools.h"
#include "_Core/Scripts/UserData/UserCurrency.h"
#include "_Core/Scripts/UserData/UserInventory.h"
#include "engine/assets/Resources.h"
#include "gameplay/UserSaveData.h"
#include "gameplay/shop/ShopDriver.h"
#include "src/_Core/ProfileTestSupport.h"
#include "support/ChildProcess.h"

namespace strikeline::test {
namespace {

// Saves the level and the cash over and over, a line "<level> <cash>" after each
// pair of saves has returned: every other time the cash is saved with every other
// record in one batch (the save at quit).
int WriteForEver(const std::string& folder) {
  Paths::SetDataDir(folder);
  Log::SetConsole(false);
  Runtime run;
  RegisterGameTypes();
  UserSaveData* save = UserSaveData::Ins();
  Currency* cash = UserCurrency::Ins()->Cash();
  if (!save || !cash) return 3;
  for (bool batch = false;; batch = !batch) {
    save->UpdateNextLevel();
    cash->AddValue(1.0, !batch);
    if (batch) LocalData::Ins()->ForceSave();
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

constexpr const char* kSoldOut = "sold out";

// Buys the shop's items one by one and spins the Cash Wheel between them, as the
// buttons do, for ever; before each press a line "buy <id> <price> <cash>" or
// "spin <cash>", the balance then on disk, and "sold out" once nothing is left.
int BuyAndSpinForEver(const std::string& folder) {
  Paths::SetDataDir(folder);
  Log::SetConsole(false);
  Runtime run;
  RegisterGameTypes();
  UserSaveData::Ins()->haveTutorial = false;
  if (!Resources::LoadSceneInto("Game")) return 3;
  run.StepFrames(2);
  const auto say = [](const std::string& line) { return ::write(STDOUT_FILENO, line.data(), line.size()) >= 0; };
  const auto cash = [] { return std::to_string(static_cast<long long>(UserCurrency::Ins()->Cash()->Value())); };
  for (;;) {
    bool bought = false;
    for (const ShopEntry& item : ShopDriver::List()) {
      if (item.owned || item.currency != "Cash") continue;
      if (!say("buy " + std::to_string(item.id) + " " + std::to_string(item.price) + " " + cash() + "\n")) return 4;
      if (!ShopDriver::Buy(item.name).ok()) return 5;
      bought = true;
      break;
    }
    if (!bought && !say(std::string(kSoldOut) + "\n")) return 4;
    ShopDriver::Close();
    UISpinController* wheel = SpinDriver::Open("Cash Wheel");
    if (!wheel) return 6;
    if (!say("spin " + cash() + "\n")) return 4;
    if (!SpinDriver::Spin(*wheel).ok()) return 7;
    SpinDriver::Close();
  }
}
const ChildRegistration buyer("profile-buyer", &BuyAndSpinForEver);

// Reads the child's lines until one begins with `until` or the shop is sold out
// ("" reads to the end of the pipe); returns the last whole line of a purchase or
// a spin read, `last` when there was none.
std::string ReadUntil(int fd, std::string& pending, std::string last, const std::string& until) {
  char buffer[4096];
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 20000) <= 0) return last;
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) return last;
    pending.append(buffer, static_cast<size_t>(n));
    bool found = false;
    for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
      const std::string line = pending.substr(0, end);
      found = found || (!until.empty() && (line.rfind(until, 0) == 0 || line == kSoldOut));
      if (line != kSoldOut) last = line;
    }
    if (found) return last;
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

TEST_F(ProfileCrashTest, KilledBuyersNeverPayForWhatTheyDoNotGet) {
  const char* fromEnvironment = std::getenv("STRIKELINE_CRASH_KILLS");
  const int kills = fromEnvironment ? std::max(1, std::atoi(fromEnvironment)) : 20;
  NewRun();
  RegisterGameTypes();
  UserCurrency::Ins()->Cash()->AddValue(1e9, true);  // enough for every item and spin
  NewRun();
  // What a settled Cash Wheel spin may change the balance by: a segment's amount
  // less the price, or three times it less the premium price.
  std::set<long long> spinChanges{0};
  for (const SpinConfig& wheel : SpinSetting::Ins()->spins)
    if (wheel.name == "Cash Wheel")
      for (const SpinItemConfig& segment : wheel.spinItems) {
        spinChanges.insert(static_cast<long long>(segment.reward.amount) - wheel.cost.value);
        spinChanges.insert(static_cast<long long>(segment.reward.amount * wheel.multiplyValue) -
                           wheel.premiumCost.value);
      }
  ASSERT_GT(spinChanges.size(), 1u);
  std::mt19937 random(20270103);
  std::string last;
  int buys = 0, spins = 0;
  for (int k = 0; k < kills; ++k) {
    SCOPED_TRACE("kill " + std::to_string(k));
    int fd = -1;
    const pid_t child = StartChild("profile-buyer", DataDir().string(), &fd);
    std::string pending;
    // Every other kill aims at a purchase (two quick writes) until the shop is
    // sold out, the rest at a spin (a few seconds of game time).
    const bool atPurchase = k % 2 == 0;
    last = ReadUntil(fd, pending, last, atPurchase ? "buy" : "spin");
    ::usleep(std::uniform_int_distribution<useconds_t>(0, atPurchase ? 1500 : 60000)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    last = ReadUntil(fd, pending, last, "");
    ::close(fd);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the buyer stopped by itself: " << status;

    NewRun();
    RegisterGameTypes();
    const long long cash = static_cast<long long>(UserCurrency::Ins()->Cash()->Value());
    std::istringstream line(last);
    std::string what;
    long long before = 0;
    line >> what;
    if (what == "buy") {
      int id = 0;
      long long price = 0;
      line >> id >> price >> before;
      const Item* item = UserInventory::Ins()->Find(id);
      const bool owned = item && item->amount > 0;
      EXPECT_TRUE(cash == before || cash == before - price) << last << ": cash " << cash;
      EXPECT_TRUE(owned || cash == before) << last << ": paid " << price << " and the item is not owned";
      ++buys;
    } else {
      ASSERT_EQ(what, "spin") << last;
      line >> before;
      EXPECT_TRUE(spinChanges.count(cash - before)) << last << ": the balance moved by " << cash - before
                                                    << ", not by a whole spin (price and payout) or nothing";
      ++spins;
    }
    NewRun();
  }
  EXPECT_GT(buys, 0) << "no kill landed in a purchase";
  EXPECT_GT(spins, 0) << "no kill landed in a spin";
}

}  // namespace
}  // namespace strikeline::test
