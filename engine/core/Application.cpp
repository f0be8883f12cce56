/*
 * Holds process-wide settings and requests in memory: setters store a value, getters return it,
 * and nothing here acts on it. The numbers and the reachability are atomics, so each can be set
 * and read from different threads without a lock.
 */
#include "engine/core/Application.h"

#include <atomic>
#include <mutex>

namespace strikeline {
namespace {
std::atomic<int> frameRate{-1};
std::atomic<int> sleep{-2};
std::atomic<NetworkReachability> reachability{NetworkReachability::ReachableViaLocalAreaNetwork};
std::mutex urlMutex;
// The list is built on first call, so it is ready even for code running during static
// initialisation.
std::vector<std::string>& Urls() {
  static std::vector<std::string> urls;
  return urls;
}
}  // namespace

int Application::targetFrameRate() { return frameRate; }
void Application::SetTargetFrameRate(int fps) { frameRate = fps; }
int Application::sleepTimeout() { return sleep; }
void Application::SetSleepTimeout(int value) { sleep = value; }
void Application::OpenURL(const std::string& url) {
  std::lock_guard lock(urlMutex);
  Urls().push_back(url);
}
const std::vector<std::string>& Application::openedURLs() { return Urls(); }
NetworkReachability Application::internetReachability() { return reachability; }
void Application::SetInternetReachability(NetworkReachability r) { reachability = r; }

}  // namespace strikeline
