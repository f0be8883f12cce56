#include "sdk/ads/AdsSimulation.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace strikeline::sdk::ads {

const char* NetworkName(Network network) {
  switch (network) {
    case Network::ADMOB:
      return "ADMOB";
    case Network::APPLOVIN:
      return "APPLOVIN";
    case Network::UNITY:
      return "UNITY";
  }
  // Reached only by a value outside the enum.
  return "NONE";
}

// stop_ is set under the mutex so that Loop cannot miss it between testing its condition and going
// to sleep. The thread is not joinable if no job ever started it.
WorkerThread::~WorkerThread() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

// Jobs run in order on one thread, so a job is done once finished_ reaches its ticket: the third
// job posted waits for finished_ to be 3. The references to job and error stay valid because the
// caller blocks until then. A job must not call this on its own worker, as it would wait for
// itself.
std::string WorkerThread::RunAndWait(const std::function<void()>& job) {
  std::string error;
  auto run = [&job, &error] {
    try {
      job();
    } catch (const std::exception& e) {
      error = e.what();
    } catch (...) {
      error = "unknown error";
    }
  };
  if (inline_) {
    run();
    return error;
  }
  std::unique_lock lock(mutex_);
  // The thread starts with the first job, so a run that raises nothing on the worker never creates
  // one.
  if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
  const uint64_t ticket = ++posted_;
  jobs_.push_back(run);
  wake_.notify_all();
  done_.wait(lock, [&] { return finished_ >= ticket; });
  return error;
}

void WorkerThread::Loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping with nothing left
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    // The job runs unlocked; holding the mutex would block anyone who posts or waits meanwhile.
    lock.unlock();
    job();
    lock.lock();
    ++finished_;
    done_.notify_all();
  }
}

AdsSimulation& AdsSimulation::Get() { return Runtime::Current().Module<AdsSimulation>(); }

// Loads once and keeps the result. A file that fails with AdSettingsError is not tried again: the
// defaults are kept until Configure replaces them.
const AdNetworksSettings& AdsSimulation::Settings() {
  if (!settings_) {
    try {
      settings_ = LoadAdNetworksSettings(AdNetworksFilePath());
    } catch (const AdSettingsError& e) {
      Log::Error(std::string(e.what()) + "; the ad networks use their built-in settings");
      settings_ = AdNetworksSettings::Defaults();
    }
  }
  return *settings_;
}

const NetworkBehaviour& AdsSimulation::Behaviour(Network network) {
  const AdNetworksSettings& s = Settings();
  switch (network) {
    case Network::ADMOB:
      return s.admob.behaviour;
    case Network::APPLOVIN:
      return s.applovin.behaviour;
    case Network::UNITY:
      break;
  }
  return s.unity.behaviour;
}

void AdsSimulation::Configure(const AdNetworksSettings& settings) {
  settings_ = settings;
  // Makes the next draw start all three random sources again from the new seed.
  seeded_ = false;
}

double AdsSimulation::Now() const { return Runtime::Current().time.unscaledTime; }

void AdsSimulation::After(double seconds, std::function<void()> action, bool onWorker) {
  // A negative delay counts as 0. The sequence number orders events with equal due times and lets
  // BeginFrame tell new ones from old.
  pending_.push_back({Now() + std::max(0.0, seconds), nextSeq_++, std::move(action), onWorker});
}

void AdsSimulation::Raise(const std::function<void()>& action, bool onWorker) {
  if (!onWorker) {
    action();
    return;
  }
  // An exception on the worker is caught and logged here, while one from an action run directly
  // goes on to the caller.
  const std::string error = worker_.RunAndWait(action);
  if (!error.empty()) Log::Error("ad network event: " + error);
}

namespace {
uint64_t SplitMix(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

// Each network gets its own start state, so draws for one do not shift another's: seed 7 gives 22,
// 23 and 24. The top 53 bits are scaled to a number in [0, 1), so p = 0 is never true and p = 1
// always is.
bool AdsSimulation::Chance(Network network, double p) {
  if (!seeded_) {
    const uint64_t seed = Settings().seed;
    for (int i = 0; i < 3; ++i) rng_[i] = seed * 3 + static_cast<uint64_t>(i) + 1;
    seeded_ = true;
  }
  const double u = static_cast<double>(SplitMix(rng_[static_cast<int>(network)]) >> 11) * 0x1.0p-53;
  return u < p;
}

int AdsSimulation::Pick(Network network, int n) {
  // Nothing to choose, so no draw is used up.
  if (n <= 1) return 0;
  Chance(network, 0);  // seeds
  return static_cast<int>(SplitMix(rng_[static_cast<int>(network)]) % static_cast<uint64_t>(n));
}

void AdsSimulation::ShowFullScreen(Network network, bool rewarded, std::function<void()> onClosed) {
  // Runs the earlier ad's onClosed before the new ad is stored.
  if (showing_) CloseNow();  // one ad at a time: an earlier one is taken down first
  showing_ = FullScreenAd{network, rewarded, Now(), Behaviour(network).adSeconds};
  onClosed_ = std::move(onClosed);
}

// The small tolerance absorbs rounding: an ad shown at 10 for 5 seconds can be closed at 15 even
// if the sum lands a hair above.
bool AdsSimulation::CanClose() const { return showing_ && Now() + 1e-9 >= showing_->shownAt + showing_->seconds; }

bool AdsSimulation::Close() {
  if (!CanClose()) return false;
  CloseNow();
  return true;
}

// Clears the ad and its callback before running the callback, so that a callback which shows
// another ad does not have it wiped afterwards.
void AdsSimulation::CloseNow() {
  showing_.reset();
  std::function<void()> closed = std::move(onClosed_);
  onClosed_ = nullptr;
  if (closed) closed();
}

void AdsSimulation::SetBanner(Network network, const std::string& adUnit, bool visible, bool top) {
  // Removing first keeps one strip per network and unit; showing it again replaces its position.
  std::erase_if(banners_, [&](const BannerStrip& b) { return b.network == network && b.adUnit == adUnit; });
  if (visible) banners_.push_back({network, adUnit, top});
}

// False when jobs run inline or none has run yet, since the id of a thread not started matches no
// running thread.
bool AdsSimulation::OnWorkerThread() const { return std::this_thread::get_id() == worker_.id(); }

// The list may move its entries as it grows, but each state sits behind a shared_ptr, so
// references handed out earlier stay valid.
void* AdsSimulation::StateSlot(const char* key, const std::function<std::shared_ptr<void>()>& make) {
  for (auto& [k, v] : states_)
    if (k == key) return v.get();
  states_.emplace_back(key, make());
  return states_.back().second.get();
}

void AdsSimulation::BeginFrame() {
  if (autoClose && CanClose()) CloseNow();
  // Only what was waiting when the frame began: an event that schedules
  // another at once (a retry without delay) sees it run next frame.
  const double now = Now();
  const uint64_t limit = nextSeq_;
  for (;;) {
    // Searches afresh for the earliest event after every raise, because an action may add to
    // pending_ and invalidate iterators. For the same reason the event is moved out and erased
    // before it runs.
    auto due = pending_.end();
    for (auto it = pending_.begin(); it != pending_.end(); ++it)
      if (it->seq < limit && it->due <= now + 1e-9 &&
          (due == pending_.end() || it->due < due->due || (it->due == due->due && it->seq < due->seq)))
        due = it;
    if (due == pending_.end()) break;
    Pending p = std::move(*due);
    pending_.erase(due);
    Raise(p.action, p.onWorker);
  }
}

}  // namespace strikeline::sdk::ads
