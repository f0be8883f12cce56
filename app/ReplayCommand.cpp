/*
 * Reads a replay file, plays its inputs again on a scratch copy of the recorded profile and checks
 * that the output is the same. The callback only stores a closure in `run`, and the work happens
 * when that is called. A file that cannot be read, a run that throws or output that differs ends
 * with 1.
 */
#include "ReplayCommand.h"

#include <iostream>
#include <memory>

#include "Replay.h"
#include "SimCommand.h"
#include "engine/util/TempFolder.h"

namespace strikeline::app {

void AddReplayCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run) {
  auto file = std::make_shared<std::string>();
  CLI::App* replay = app.add_subcommand("replay", "Play a run recorded by sim --record again, frame for frame");
  replay->add_option("FILE", *file, "The replay file")->required();
  replay->callback([&common, &run, file] {
    run = [&common, file] {
      ReplayFile r;
      try {
        r = ReadReplay(*file);
      } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << "\n";
        return 1;
      }
      // The recorded profile, in a folder of its own: the run repeats and no profile changes.
      TempFolder scratch("strikeline-replay");
      RestoreProfile(r.profile, scratch.path());
      // A copy, so the scratch folder and the recorded clock do not reach the shared options.
      CommonOptions options = common;
      options.dataDir = scratch.path().string();
      options.now = WallTime(std::chrono::seconds(r.clockStart));
      SimRun what;
      what.turns = r.turns;
      what.level = r.level;
      what.then = r.then;
      what.json = r.json;
      what.seed = r.seed;
      std::string printed;
      int code = 0;
      try {
        code = PlaySim(options, what, &printed, nullptr, &r.inputs);
      } catch (const std::exception& e) {
        std::cerr << "error: " << *file << ": the replay went astray: " << e.what() << "\n";
        return 1;
      }
      // A code other than 0 is passed on as it is, before the output is compared.
      if (code != 0) return code;
      if (printed != r.printed) {
        std::cerr << "error: " << *file << ": the replay printed something else than the recorded run\n";
        return 1;
      }
      return 0;
    };
  });
}

}  // namespace strikeline::app
