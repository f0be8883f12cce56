/*
 * Keeps one shared answer on whether the internet can be reached. Awake and a timer in LateUpdate
 * start probes, and callers can ask for one or settle for the quick local check. Each of these
 * overwrites the same flag and restarts the timer.
 */
#include "services/InternetConntectionWatcher.h"

#include <memory>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Objects.h"
#include "sdk/core/Http.h"
#include "sdk/core/MainThread.h"
#include "sdk/core/ServiceSettings.h"

using strikeline::Application;
using strikeline::NetworkReachability;

namespace {
bool Reachable() { return Application::internetReachability() != NetworkReachability::NotReachable; }
}  // namespace

void InternetConntectionWatcher::Awake() {
  strikeline::DontDestroyOnLoad(gameObject());
  StartCoroutine(Probe({}));
}

void InternetConntectionWatcher::LateUpdate() {
  const strikeline::WallTime now = strikeline::Clock::UtcNow();
  if (now - m_dtLastTimeCheckWifi > std::chrono::seconds(kRefreshSeconds)) {
    m_dtLastTimeCheckWifi = now;
    StartCoroutine(Probe({}));
  }
}

void InternetConntectionWatcher::CheckInternetImmediately(std::function<void(bool)> cb) {
  StartCoroutine(Probe(std::move(cb)));
}

void InternetConntectionWatcher::CheckInternetImmediatelyNoPing(std::function<void(bool)> cb) {
  m_dtLastTimeCheckWifi = strikeline::Clock::UtcNow();
  m_HasInternet = Reachable();
  m_HasCheckNetworkDone = true;
  if (cb) cb(m_HasInternet);
}

strikeline::Routine InternetConntectionWatcher::Probe(std::function<void(bool)> cb) {
  // Stamped at the start, not the end, so LateUpdate doesn't launch another probe on each frame
  // while this one waits.
  m_dtLastTimeCheckWifi = strikeline::Clock::UtcNow();
  // HasInternet reads false from here until the answer is in.
  m_HasInternet = false;
  // An answer counts with a status below 400 (HttpReachable).
  auto reached = std::make_shared<std::optional<bool>>();
  if (Reachable()) {
    strikeline::sdk::HttpLimits limits;
    limits.connectSeconds = 3;
    limits.readSeconds = 3;
    // The total caps the stages together: a connect taking 3 seconds leaves 2 for the rest.
    limits.totalSeconds = 5;
    limits.maxBodyBytes = 4096;
    auto answer = std::make_shared<bool>(false);
    // The request writes answer, and the completion then publishes it in reached, the only slot
    // the coroutine polls.
    strikeline::sdk::MainThread::Get().Run([url = strikeline::sdk::ServiceSettings::Current().probeUrl, limits,
                                            answer] { *answer = strikeline::sdk::HttpReachable(url, limits); },
                                           [reached, answer] { *reached = *answer; });
    while (!reached->has_value()) co_await strikeline::NextFrame{};
    m_HasInternet = **reached;
  }
  m_HasCheckNetworkDone = true;
  if (cb) cb(m_HasInternet);
}
