// Where the stand-ins' background work comes back to the game: work runs on a
// worker thread, its completion is handed to the main thread at the start of a
// frame, as the real SDKs' "continue on the main thread" helpers do. Everything here
// is touched on the main thread only; workers are joined when the run ends, so no thread outlives the game it answers
// (requests still waiting on the network then are stopped, see ~MainThread).
// Where the build has no threads (the browser's), the work runs at once on the
// caller instead, and its answer still comes at the frame it would have.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/RuntimeModule.h"
#include "engine/core/Threads.h"

namespace strikeline::sdk {

class MainThread : public RuntimeModule {
 public:
  // How long the run's end waits for work still on the network before it stops the requests.
  static constexpr std::chrono::milliseconds kNetworkGrace{1000};

  // Waits for the workers, at most kNetworkGrace for those on the network.
  ~MainThread() override;

  // The module of the current run.
  static MainThread& Get();

  // Runs `work` on a worker thread, then `done` on the main thread at the start
  // of a later frame. With `atFrame` > 0 the answer arrives exactly that many
  // frames after the call (the main thread waits for the worker if needed), so
  // headless runs repeat; with 0 it arrives at the first frame after the work ends.
  void Run(std::function<void()> work, std::function<void()> done, int atFrame = 0);
  // `done` on the main thread at the start of the frame `frames` frames from now.
  void Later(int frames, std::function<void()> done);

  void BeginFrame() override;

  // Work still running or answers not yet delivered.
  bool Busy() const;

  // Whether `work` runs on the calling thread, at once, rather than on a worker:
  // always where the build has no threads; a test may ask for it elsewhere.
  bool runsWorkInline() const { return inline_; }
  void RunWorkInline(bool on) { inline_ = on || !kHasThreads; }

 private:
  struct Job {
    std::function<void()> done;
    uint64_t dueFrame = 0;  // 0: as soon as finished
    bool waitForIt = false;
    std::shared_ptr<std::atomic<bool>> finished;
  };
  std::vector<Job> jobs_;
  struct Worker {
    JoiningThread thread;
    std::shared_ptr<std::atomic<bool>> finished;
  };
  std::vector<Worker> workers_;
  uint64_t frame_ = 0;
  bool inline_ = !kHasThreads;
};

}  // namespace strikeline::sdk
