// A soak: levels A..B played REPEAT times over, all in this one process, on one
// saved profile. Prints the peak resident memory after the first level and at
// the end, then checks that every record file of the profile still reads.
//   bench_soak [first last repeat]      (default 1 40 25: a thousand levels)
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "GameTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/save/SaveCodec.h"
#include "engine/save/SaveSettings.h"
#include "gameplay/HeadlessPlayer.h"

namespace {

// Peak resident set size so far, KiB (VmHWM).
long PeakRssKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace strikeline;
  const int first = argc > 3 ? std::atoi(argv[1]) : 1;
  const int last = argc > 3 ? std::atoi(argv[2]) : 40;
  const int repeat = argc > 3 ? std::atoi(argv[3]) : 25;
  std::random_device rd;
  const auto data = std::filesystem::temp_directory_path() / ("strikeline-soak-" + std::to_string(rd()));
  std::filesystem::create_directories(data);
  Paths::SetDataDir(data);
  Log::SetConsole(false);

  const TurnScript strike{0.5f, 1.15f, 1.6f};
  const auto start = std::chrono::steady_clock::now();
  long afterFirst = 0;
  int played = 0, wins = 0;
  for (int r = 0; r < repeat; ++r) {
    for (int level = first; level <= last; ++level) {
      Runtime rt;
      RegisterGameTypes();
      const PlayReport report = HeadlessPlayer::Play({strike, strike, strike, strike}, level);
      wins += report.result == "win" ? 1 : 0;
      if (++played == 1) afterFirst = PeakRssKiB();
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const long atEnd = PeakRssKiB();

  int records = 0, bad = 0;
  const SaveSettings settings = SaveSettings::Default();
  for (const auto& entry : std::filesystem::directory_iterator(data)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || name.find('.') != std::string::npos) continue;
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ++records;
    if (DecodeSaveRecord(text, settings).error != DecodeError::None) {
      ++bad;
      std::printf("record %s does not read\n", name.c_str());
    }
  }
  std::filesystem::remove_all(data);
  std::printf(
      "levels %d (wins %d) in %.1f s; peak RSS after the first level %ld KiB, at the end %ld KiB (%+.1f%%); "
      "records %d, unreadable %d\n",
      played, wins, seconds, afterFirst, atEnd, 100.0 * (atEnd - afterFirst) / afterFirst, records, bad);
  return bad == 0 ? 0 : 1;
}
