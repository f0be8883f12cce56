// The game headless: boot to the first interactive frame of the main menu, an
// idle frame of the game scene with every view registered, and a whole
// winning level played by the headless player, and the same level as a whole
// run (new runtime to its quit and teardown). Goals: an idle frame under
// 50 us; boot under 10 ms of CPU (its waits are game time, not CPU).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "GameTypes.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/save/SaveCodec.h"
#include "framework/ui/SceneLoader.h"
#include "framework/ui/View.h"
#include "framework/ui/ViewManager.h"
#include "gameplay/HeadlessPlayer.h"

namespace {

using namespace strikeline;

// A fresh data folder per run, so no saved profile carries over.
struct DataFolder {
  DataFolder() {
    std::random_device rd;
    path = std::filesystem::temp_directory_path() / ("strikeline-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(path);
    Paths::SetDataDir(path);
  }
  ~DataFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path;
};

// The probe of every frame: until the game scene is in, a name compare (the
// object searches cost as much as a waiting boot frame itself).
bool MenuUp() {
  if (SceneManager::GetActiveScene().name() != "Game") return false;
  auto* views = FindObjectOfType<ViewManager>();
  View* current = views ? views->CurrentView() : nullptr;
  return current && current->gameObject().name().find("MainMenu") != std::string::npos &&
         !FindObjectOfType<SceneLoader>();
}

// Boots a new runtime to the main menu; false when it never came up.
bool Boot(Runtime& rt) {
  if (!SceneManager::LoadScene("Boot")) return false;
  return rt.StepUntil(MenuUp, HeadlessPlayer::kBootLimit);
}

// A returning player's boot: the data folder keeps the profile of the first round.
void BM_BootToMainMenu(benchmark::State& state) {
  Log::SetConsole(false);
  DataFolder data;
  for (auto _ : state) {
    state.PauseTiming();
    ForgetSaveKeys();  // as in a new process: the boot derives its save keys
    const uint64_t derived = SaveKeyDerivations();
    auto rt = std::make_unique<Runtime>();
    RegisterGameTypes();
    state.ResumeTiming();
    if (!Boot(*rt)) state.SkipWithError("the main menu did not come up");
    state.counters["keys"] = static_cast<double>(SaveKeyDerivations() - derived);
    state.PauseTiming();
    rt.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BootToMainMenu)->Unit(benchmark::kMillisecond);

// The same on a device's first launch: no saved profile, so every record is
// made and written during the boot.
void BM_BootToMainMenuFirstLaunch(benchmark::State& state) {
  Log::SetConsole(false);
  for (auto _ : state) {
    state.PauseTiming();
    auto data = std::make_unique<DataFolder>();
    ForgetSaveKeys();
    auto rt = std::make_unique<Runtime>();
    RegisterGameTypes();
    state.ResumeTiming();
    if (!Boot(*rt)) state.SkipWithError("the main menu did not come up");
    state.PauseTiming();
    rt.reset();
    data.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BootToMainMenuFirstLaunch)->Unit(benchmark::kMillisecond);

void BM_IdleGameFrame(benchmark::State& state) {
  Log::SetConsole(false);
  DataFolder data;
  Runtime rt;
  RegisterGameTypes();
  if (!Boot(rt)) {
    state.SkipWithError("the main menu did not come up");
    return;
  }
  rt.StepSeconds(2);  // the menu's own animations have settled
  for (auto _ : state) rt.Step();
}
BENCHMARK(BM_IdleGameFrame)->Unit(benchmark::kMicrosecond);

// With STRIKELINE_LEVEL_TIMES naming a file, every round appends the span of its
// level, from the start press to the end view, as two steady-clock readings in
// seconds (CLOCK_MONOTONIC), so that a profile can tell the level from the boot
// around it (scripts/bullet-share).
void BM_WinningLevel(benchmark::State& state) {
  Log::SetConsole(false);
  DataFolder data;
  const TurnScript strike{0.5f, 1.15f, 1.6f};
  const char* timesPath = std::getenv("STRIKELINE_LEVEL_TIMES");
  std::ofstream times;
  if (timesPath) times.open(timesPath, std::ios::app);
  const auto now = [] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  };
  for (auto _ : state) {
    state.PauseTiming();
    auto rt = std::make_unique<Runtime>();
    RegisterGameTypes();
    state.ResumeTiming();
    PlayOptions options;
    options.level = 1;
    double levelStart = 0;
    options.onInput = [&](const PlayerInput& input) {
      if (input.kind == "start") levelStart = now();
    };
    const PlayReport report = HeadlessPlayer::Play({strike}, options);
    if (times.is_open()) times << std::fixed << levelStart << ' ' << now() << '\n';
    if (report.result != "win") state.SkipWithError("level 1 was not won");
    state.PauseTiming();
    rt.reset();
    state.ResumeTiming();
  }
  state.SetLabel("boot, menu, one strike on level 1, end view");
}
BENCHMARK(BM_WinningLevel)->Unit(benchmark::kMillisecond);

// The same level as `sim --level 1` runs it in a process of its own, minus the
// process start: the save keys derived afresh, the runtime made, boot, menu, one
// strike, end view, the quit (its save and the reminders planned) and the
// teardown, every thread's CPU counted. The profile is the one earlier rounds
// played, as a returning player's.
void BM_WinningLevelToExit(benchmark::State& state) {
  Log::SetConsole(false);
  DataFolder data;
  const TurnScript strike{0.5f, 1.15f, 1.6f};
  for (auto _ : state) {
    state.PauseTiming();
    ForgetSaveKeys();
    state.ResumeTiming();
    auto rt = std::make_unique<Runtime>();
    RegisterGameTypes();
    PlayOptions options;
    options.level = 1;
    const PlayReport report = HeadlessPlayer::Play({strike}, options);
    if (report.result != "win") state.SkipWithError("level 1 was not won");
    rt->Quit();
    rt.reset();
  }
  state.SetLabel("new runtime to teardown: boot, menu, one strike on level 1, end view, quit");
}
BENCHMARK(BM_WinningLevelToExit)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
