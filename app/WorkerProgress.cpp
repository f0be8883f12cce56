/*
 * Shows how far a group of forked workers has come and waits for them to end. WaitForWorkers calls
 * Update on every pass, and Update gets its count from the newlines CountLines finds in the
 * results folder, so workers report only through their files.
 */
#include "WorkerProgress.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <thread>

namespace strikeline::app {

WorkerProgress::WorkerProgress(std::string command, std::string jobs, int total, std::filesystem::path results)
    : command_(std::move(command)),
      jobs_(std::move(jobs)),
      total_(total),
      results_(std::move(results)),
      shown_(isatty(STDERR_FILENO) != 0) {}

// Carriage return plus the clear-line code wipes the progress line; if none was drawn, stderr gets
// no control codes.
WorkerProgress::~WorkerProgress() {
  if (drawn_) std::cerr << "\r\033[K" << std::flush;
}

void WorkerProgress::Update() {
  if (!shown_) return;
  const int done = CountLines(results_);
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  std::string left = "time left unknown";
  // Without a finished job there is no average to work from, and the division would be by zero.
  // With 10 of 50 done after 30 s, a job takes 3 s and the other 40 take 120 s: "about 2 min
  // left".
  if (done > 0) {
    const double seconds = elapsed / done * (total_ - done);
    char text[64];
    if (seconds >= 90)
      std::snprintf(text, sizeof text, "about %.0f min left", seconds / 60);
    else
      std::snprintf(text, sizeof text, "about %.0f s left", seconds);
    left = text;
  }
  std::cerr << "\r\033[K" << command_ << ": " << done << " of " << total_ << " " << jobs_ << " done, " << left
            << std::flush;
  drawn_ = true;
}

int CountLines(const std::filesystem::path& folder) {
  int lines = 0;
  // With the error code, a folder that cannot be opened counts as 0 lines instead of throwing.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    std::ifstream in(entry.path());
    lines += static_cast<int>(std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n'));
  }
  return lines;
}

bool WaitForWorkers(std::vector<pid_t> workers, WorkerProgress& progress) {
  bool failed = false;
  while (!workers.empty()) {
    progress.Update();
    for (auto it = workers.begin(); it != workers.end();) {
      int status = 0;
      // WNOHANG returns 0 at once for a worker still running, so one slow worker does not hold up
      // the others or the progress line.
      const pid_t done = waitpid(*it, &status, WNOHANG);
      if (done == 0) {
        ++it;
        continue;
      }
      // A waitpid error, a death by signal and a non-zero exit all count as failure, yet the
      // remaining workers are still waited for.
      failed = failed || done < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
      it = workers.erase(it);
    }
    if (!workers.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  return !failed;
}

}  // namespace strikeline::app
