// The ad networks' settings, read from assets/Resources/AdNetworks.json: the
// publisher's identifiers and ad units of each network (test values), and how
// the local simulated networks behave (fill, latency, failures, ad length).
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace strikeline::sdk::ads {

// How one simulated network answers. Rates are chances from 0 to 1.
struct NetworkBehaviour {
  double fill = 1;           // a load finds an ad (else the load fails with "No fill")
  double latency = 0.5;      // seconds from a load to its answer
  double loadFailure = 0;    // a load fails with a network error
  double showFailure = 0;    // a show fails (where the network reports that)
  double adSeconds = 5;      // how long a full-screen ad stays up before it can close
  bool grantsReward = true;  // a rewarded ad watched to its end grants its reward
};

struct AdUnit {
  std::string placement;
  int value = 0;  // weight added while this unit is current
};

struct NetworkSettings {
  NetworkBehaviour behaviour;
  std::string appKey;  // ADMOB: application id; APPLOVIN: SDK key; UNITY: game id
  std::vector<AdUnit> inter, rewarded, banner, native;
};

struct AdNetworksSettings {
  NetworkSettings admob, applovin, unity;
  uint64_t seed = 1;
  // The built-in test values, as the shipped file has them.
  static AdNetworksSettings Defaults();
};

class AdSettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the file over the defaults: a missing file gives the defaults; a
// malformed one throws AdSettingsError naming the file and the field.
AdNetworksSettings LoadAdNetworksSettings(const std::filesystem::path& file);
// The resource store's AdNetworks.json.
std::filesystem::path AdNetworksFilePath();

}  // namespace strikeline::sdk::ads
