// Forked workers that write one line per finished job into the files of a
// results folder (the bot's levels, the economy's players): on a terminal, the
// jobs done and a guess at the time left on one line of stderr, gone when they
// are done; nothing when stderr is not a terminal.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace strikeline::app {

class WorkerProgress {
 public:
  // `command` starts the line ("bot"), `jobs` names what a line counts ("levels").
  WorkerProgress(std::string command, std::string jobs, int total, std::filesystem::path results);
  ~WorkerProgress();
  WorkerProgress(const WorkerProgress&) = delete;
  WorkerProgress& operator=(const WorkerProgress&) = delete;
  void Update();

 private:
  std::string command_, jobs_;
  int total_;
  std::filesystem::path results_;
  bool shown_;
  bool drawn_ = false;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// The lines of every file in `folder`.
int CountLines(const std::filesystem::path& folder);

// Waits for the workers, showing the progress meanwhile; false when one failed.
bool WaitForWorkers(std::vector<pid_t> workers, WorkerProgress& progress);

}  // namespace strikeline::app
