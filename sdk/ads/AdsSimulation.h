// The local ad networks of a run: one simulation per runtime that the
// stand-in SDKs (Admob.h, MaxSdk.h, UnityAds.h) share. It keeps the networks'
// clock (unscaled time, so ads load and close while the game is paused), a
// seeded random source per network, the events waiting to be raised, the
// full-screen test ad on screen and the banners that are up.
//
// Events are raised at the start of a frame. Those that a real SDK raises
// on a thread of its own are raised on the simulation's worker thread; the
// frame waits until the worker has raised them, so a seeded run repeats.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/RuntimeModule.h"
#include "engine/core/Threads.h"
#include "sdk/ads/AdNetworksFile.h"

namespace strikeline::sdk::ads {

enum class Network { ADMOB = 0, APPLOVIN = 1, UNITY = 2 };
const char* NetworkName(Network network);

// A full-screen test ad on screen.
struct FullScreenAd {
  Network network = Network::ADMOB;
  bool rewarded = false;
  double shownAt = 0;  // the networks' clock
  double seconds = 0;  // it can be closed after this long
};

struct BannerStrip {
  Network network = Network::ADMOB;
  std::string adUnit;
  bool top = false;
};

// Runs jobs on one thread of its own; RunAndWait returns when the job has run.
// Inline, the job runs on the caller instead: always where the build has no
// threads, and for a test that asks for it.
class WorkerThread {
 public:
  explicit WorkerThread(bool runInline = !kHasThreads) : inline_(runInline || !kHasThreads) {}
  ~WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;
  // Runs `job` on the worker; an error it raises comes back as the text returned.
  std::string RunAndWait(const std::function<void()>& job);
  std::thread::id id() const { return thread_.get_id(); }

 private:
  void Loop();
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::deque<std::function<void()>> jobs_;
  uint64_t posted_ = 0, finished_ = 0;
  bool stop_ = false;
  const bool inline_;
};

class AdsSimulation : public RuntimeModule {
 public:
  // The simulation of the current runtime, made on first use.
  static AdsSimulation& Get();

  // The settings: AdNetworks.json on first use, unless Configure gave others.
  const AdNetworksSettings& Settings();
  const NetworkBehaviour& Behaviour(Network network);
  // Replaces the settings (the command line's); call before the networks start.
  void Configure(const AdNetworksSettings& settings);

  // A full-screen ad closes by itself after its time (headless runs) or
  // waits for the player's close (the window). Headless by default.
  bool autoClose = true;

  // The networks' clock: unscaled seconds of the run.
  double Now() const;
  // Runs `action` at the start of the first frame `seconds` or more from now
  // (never in the frame that asked), on the worker thread when `onWorker`.
  void After(double seconds, std::function<void()> action, bool onWorker);
  // Raises at once, on the worker thread when `onWorker`.
  void Raise(const std::function<void()>& action, bool onWorker);
  // A draw from the network's random source: true with chance `p`.
  bool Chance(Network network, double p);
  // A whole number in [0, n).
  int Pick(Network network, int n);

  // Puts a full-screen ad on screen; `onClosed` runs when it goes.
  void ShowFullScreen(Network network, bool rewarded, std::function<void()> onClosed);
  const std::optional<FullScreenAd>& Showing() const { return showing_; }
  // The close button is offered once the ad's time has passed.
  bool CanClose() const;
  // The player's close; false when nothing closable is up.
  bool Close();

  // Banners: one per network and ad unit.
  void SetBanner(Network network, const std::string& adUnit, bool visible, bool top);
  std::vector<BannerStrip> VisibleBanners() const { return banners_; }

  // Whether the calling thread is the worker (the tests ask).
  bool OnWorkerThread() const;

  void BeginFrame() override;

  // State the stand-in SDKs keep per run.
  template <class S>
  S& State() {
    static_assert(sizeof(S) > 0);
    return *static_cast<S*>(StateSlot(typeid(S).name(), [] { return std::shared_ptr<void>(new S(), Deleter<S>); }));
  }

 private:
  template <class S>
  static void Deleter(void* p) {
    delete static_cast<S*>(p);
  }
  void* StateSlot(const char* key, const std::function<std::shared_ptr<void>()>& make);
  void CloseNow();

  struct Pending {
    double due;
    uint64_t seq;
    std::function<void()> action;
    bool onWorker;
  };
  std::optional<AdNetworksSettings> settings_;
  std::vector<Pending> pending_;
  uint64_t nextSeq_ = 0;
  uint64_t rng_[3] = {0, 0, 0};
  bool seeded_ = false;
  std::optional<FullScreenAd> showing_;
  std::function<void()> onClosed_;
  std::vector<BannerStrip> banners_;
  std::vector<std::pair<std::string, std::shared_ptr<void>>> states_;
  WorkerThread worker_;
};

}  // namespace strikeline::sdk::ads
