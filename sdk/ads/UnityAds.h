// A stand-in for the UNITY network's SDK, served by the local simulation
// (AdsSimulation.h). The SDK fetches the game's placements by itself once
// initialised and again after each show; a show's result is raised on the
// simulation's worker thread.
#pragma once

#include <functional>
#include <string>

namespace strikeline::sdk::unityads {

enum class ShowResult { Failed, Skipped, Finished };

struct ShowOptions {
  std::function<void(ShowResult)> resultCallback;
};

class Advertisement {
 public:
  // The placement an empty name stands for.
  static constexpr const char* kDefaultPlacement = "video";

  static void Initialize(const std::string& gameId, bool testMode);
  static bool isInitialized();
  static bool IsReady(const std::string& placement = "");
  static void Show(const std::string& placement, const ShowOptions& options);
  static bool isShowing();
};

}  // namespace strikeline::sdk::unityads
