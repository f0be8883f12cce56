// Whether the device can reach the internet: a quick answer from the
// device's reachability state, and a probe that also requests the configured
// address (ServiceSettings' probe), refreshed every 300 seconds. In the browser
// the probe asks the browser's online state instead (sdk::HttpReachable).
#pragma once

#include <functional>

#include "engine/core/Clock.h"
#include "framework/core/SingletonMono.h"

class InternetConntectionWatcher : public SingletonMono<InternetConntectionWatcher> {
  STRIKELINE_TYPE(InternetConntectionWatcher)
 public:
  static constexpr int kRefreshSeconds = 300;

  bool HasInternet() const { return m_HasInternet; }
  bool HasCheckNetworkDone() const { return m_HasCheckNetworkDone; }

  // Starts a probe; `cb` (may be empty) gets the answer when it is done.
  void CheckInternetImmediately(std::function<void(bool)> cb);
  // Answers `cb` before returning, from the reachability state alone.
  void CheckInternetImmediatelyNoPing(std::function<void(bool)> cb);

  void Awake() override;
  void LateUpdate() override;

 private:
  strikeline::Routine Probe(std::function<void(bool)> cb);

  bool m_HasInternet = false;
  bool m_HasCheckNetworkDone = false;
  strikeline::WallTime m_dtLastTimeCheckWifi{};
};
