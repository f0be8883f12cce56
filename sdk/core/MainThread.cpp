#include "sdk/core/MainThread.h"

#include <chrono>
#include <thread>

#include "engine/core/Runtime.h"
#include "sdk/core/Http.h"

namespace strikeline::sdk {

MainThread& MainThread::Get() { return Runtime::Current().Module<MainThread>(); }

MainThread::~MainThread() {
  // Work still on the network gets a second to finish, then its requests are
  // stopped (they end within a tenth of a second), so the run's end never waits
  // on a slow or silent server for longer.
  const auto grace = std::chrono::steady_clock::now() + kNetworkGrace;
  auto running = [this] {
    for (const Worker& w : workers_)
      if (!w.finished->load(std::memory_order_acquire)) return true;
    return false;
  };
  while (running() && std::chrono::steady_clock::now() < grace)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const bool stop = running();
  if (stop) StopHttpRequests();
  for (Worker& w : workers_)
    if (w.thread.joinable()) w.thread.join();
  if (stop) ResumeHttpRequests();
}

namespace {
void RunCatching(const std::function<void()>& work) {
  try {
    work();
  } catch (...) {
    // The work reports its own failures through its result; nothing may escape a thread.
  }
}
}  // namespace

void MainThread::Run(std::function<void()> work, std::function<void()> done, int atFrame) {
  const uint64_t dueFrame = atFrame > 0 ? frame_ + static_cast<uint64_t>(atFrame) : 0;
  if (inline_) {
    RunCatching(work);
    jobs_.push_back({std::move(done), dueFrame, atFrame > 0, std::make_shared<std::atomic<bool>>(true)});
    return;
  }
  auto finished = std::make_shared<std::atomic<bool>>(false);
  // Finished workers are reaped here so a long run does not collect threads.
  std::erase_if(workers_, [](Worker& w) {
    if (!w.finished->load(std::memory_order_acquire)) return false;
    w.thread.join();
    return true;
  });
  JoiningThread thread([work = std::move(work), finished] {
    RunCatching(work);
    finished->store(true, std::memory_order_release);
    finished->notify_all();
  });
  workers_.push_back({std::move(thread), finished});
  Job job{std::move(done), dueFrame, atFrame > 0, finished};
  jobs_.push_back(std::move(job));
}

void MainThread::Later(int frames, std::function<void()> done) {
  auto finished = std::make_shared<std::atomic<bool>>(true);
  jobs_.push_back({std::move(done), frame_ + static_cast<uint64_t>(frames < 1 ? 1 : frames), true, finished});
}

void MainThread::BeginFrame() {
  ++frame_;
  std::vector<Job> due;
  for (auto it = jobs_.begin(); it != jobs_.end();) {
    const bool ready = it->waitForIt ? frame_ >= it->dueFrame : it->finished->load(std::memory_order_acquire);
    if (ready) {
      due.push_back(std::move(*it));
      it = jobs_.erase(it);
    } else {
      ++it;
    }
  }
  for (Job& job : due) {
    // Asleep until the worker ends: a busy wait costs the game a core while a loaded machine runs the worker late.
    job.finished->wait(false, std::memory_order_acquire);
    if (job.done) job.done();
  }
}

bool MainThread::Busy() const { return !jobs_.empty(); }

}  // namespace strikeline::sdk
