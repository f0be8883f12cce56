// Facts about the running program and the few platform requests it makes.
#pragma once

#include <string>
#include <vector>

namespace strikeline {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
 public:
  static std::string identifier() { return "com.strikeline.bowling"; }
  static std::string productName() { return "Strikeline"; }
  static std::string version() { return STRIKELINE_VERSION; }

  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  // -1 keeps the screen awake.
  static int sleepTimeout();
  static void SetSleepTimeout(int value);

  // Recorded; the desktop front end hands them to the system browser.
  static void OpenURL(const std::string& url);
  static const std::vector<std::string>& openedURLs();

  static NetworkReachability internetReachability();
  static void SetInternetReachability(NetworkReachability r);
};

}  // namespace strikeline
