/*
 * Adds `ads run`, which puts a timed series of requests to the ad manager on simulated networks
 * and reports how each was answered. The overrides are laid over the settings file, the simulation
 * is configured with the result, and only then is the manager initialised. A GameClock steps the
 * headless runtime to each request's time, while the manager's callbacks write into a shared list
 * of Request entries. That list becomes one JSON value, from which the text report is printed as
 * well.
 */
#include "AdsCommand.h"

#include <cmath>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "ConsoleErrors.h"
#include "ads/AdsManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "sdk/ads/AdNetworksFile.h"
#include "sdk/ads/AdsSimulation.h"

namespace strikeline::app {
namespace {

using sdk::ads::NetworkBehaviour;

// The strings hold raw NET=VALUE lists, checked while parsing and read again by Apply; an empty
// one means no override. `seed` is optional so that a given 0 differs from no seed at all.
struct AdsRunOptions {
  std::string fill, latency, loadFailure, showFailure, adSeconds, reward;
  std::optional<uint64_t> seed;
  double warmup = 0;
  int interstitials = 0;
  int rewarded = 0;
  double gap = 5;
  bool force = false;
  bool json = false;
};

// "NET=V[,NET=V...]" with NET one of ADMOB, APPLOVIN, UNITY and V a number in
// [lo, hi]; the error text, or "" and the values in `out`.
std::string ParseByNetwork(const std::string& flag, const std::string& text, double lo, double hi,
                           std::map<std::string, double>& out) {
  // Built up front because each failure below returns this same text. The bounds are cut to
  // integers for display, which fits the whole-number bounds passed in here.
  const std::string shape = (flag.empty() ? "" : flag + " ") + text +
                            ": expected NET=VALUE[,NET=VALUE...], NET one of ADMOB, APPLOVIN, " + "UNITY, VALUE from " +
                            std::to_string(static_cast<int>(lo)) + " to " + std::to_string(static_cast<int>(hi));
  std::istringstream parts(text);
  std::string part;
  bool any = false;
  // A comma at the very end yields no further part, so "UNITY=1," passes, while "UNITY=1,,ADMOB=1"
  // has an empty part in the middle and fails for want of '='.
  while (std::getline(parts, part, ',')) {
    const size_t eq = part.find('=');
    if (eq == std::string::npos) return shape;
    const std::string net = part.substr(0, eq), value = part.substr(eq + 1);
    if (net != "ADMOB" && net != "APPLOVIN" && net != "UNITY") return shape;
    std::istringstream in(value);
    in.imbue(std::locale::classic());
    double v = 0;
    in >> v;
    // Requiring the end of the stream rejects trailing text: "0.5x" reads as 0.5 but leaves the x
    // behind.
    if (value.empty() || !in || !in.eof() || !std::isfinite(v) || v < lo || v > hi) return shape;
    // A network named twice keeps its last value: "ADMOB=0,ADMOB=1" gives 1.
    out[net] = v;
    any = true;
  }
  // Text without a single part, such as an empty string, is an error too.
  return any ? "" : shape;
}

CLI::Validator ByNetwork(double lo, double hi) {
  return CLI::Validator(
      [lo, hi](std::string& text) {
        // The values are thrown away: the validator only judges the text, and Apply parses it
        // again later.
        std::map<std::string, double> values;
        return ParseByNetwork("", text, lo, hi, values);
      },
      "NET=VALUE,...");
}

void Apply(const std::string& text, double lo, double hi, sdk::ads::AdNetworksSettings& s,
           const std::function<void(NetworkBehaviour&, double)>& set) {
  if (text.empty()) return;
  std::map<std::string, double> values;
  // The result is ignored because the option's validator has already accepted the text. This holds
  // as long as NetworkSettings passes the same bounds as AddAdsCommand, for instance 0 to 3600 for
  // the latency in both; otherwise parsing could stop halfway and apply only part of the list.
  ParseByNetwork("", text, lo, hi, values);
  for (const auto& [net, v] : values)
    set(net == "ADMOB" ? s.admob.behaviour : net == "APPLOVIN" ? s.applovin.behaviour : s.unity.behaviour, v);
}

// One request and what came of it. `answers` counts callbacks, so 0 shows a request that was not
// answered by the end of the run and 2 one that was answered twice. `result` is filled for
// rewarded requests only and keeps the latest answer.
struct Request {
  bool rewarded = false;
  double t = 0;
  AdsManager::AdsNetwork network = AdsManager::AdsNetwork::NONE;
  int answers = 0;
  std::optional<std::pair<bool, AdsManager::AdError>> result;
  float timeScaleAfter = 1;
};

// Bounds of the request plan: an hour of game time covers every pacing rule and
// the penalty's 15-minute reset; a thousand requests of each kind the longest run.
constexpr double kMaxWait = 3600;  // seconds of game time
constexpr int kMaxRequests = 1000;

// Four decimals hide the noise of float values and summed frames: 0.1f widened to double prints as
// 0.1, not 0.10000000149.
double Rounded(double v) { return std::round(v * 10000.0) / 10000.0; }

// The networks' settings file with the command's overrides; none, with the line
// printed, when the file is bad.
std::optional<sdk::ads::AdNetworksSettings> NetworkSettings(const AdsRunOptions& o) {
  sdk::ads::AdNetworksSettings settings;
  try {
    settings = sdk::ads::LoadAdNetworksSettings(sdk::ads::AdNetworksFilePath());
  } catch (const sdk::ads::AdSettingsError& e) {
    std::cerr << "error: " << e.what() << "\n";
    return std::nullopt;
  }
  // Applied after the file is loaded, so an override wins; networks that the list does not name
  // keep the file's value.
  Apply(o.fill, 0, 1, settings, [](NetworkBehaviour& b, double v) { b.fill = v; });
  Apply(o.latency, 0, 3600, settings, [](NetworkBehaviour& b, double v) { b.latency = v; });
  Apply(o.loadFailure, 0, 1, settings, [](NetworkBehaviour& b, double v) { b.loadFailure = v; });
  Apply(o.showFailure, 0, 1, settings, [](NetworkBehaviour& b, double v) { b.showFailure = v; });
  Apply(o.adSeconds, 0, 3600, settings, [](NetworkBehaviour& b, double v) { b.adSeconds = v; });
  // The range check also lets fractions through, so they are split at one half: 0.4 withholds the
  // reward, 0.5 grants it.
  Apply(o.reward, 0, 1, settings, [](NetworkBehaviour& b, double v) { b.grantsReward = v >= 0.5; });
  if (o.seed) settings.seed = *o.seed;
  return settings;
}

// Waits in game time; while an ad keeps the game paused the clock of the networks
// still runs, so a pause longer than the longest ad and two minutes ends the run
// instead of hanging it.
class GameClock {
 public:
  GameClock(Runtime& rt, const sdk::ads::AdNetworksSettings& settings) : rt_(rt) {
    double longestAd = 0;
    for (const auto* n : {&settings.admob, &settings.applovin, &settings.unity})
      longestAd = std::max(longestAd, n->behaviour.adSeconds + n->behaviour.latency);
    // The largest sum of ad length and latency of a single network, not a total over all three. If
    // the slowest has a 30 s ad and 2 s of latency, the limit is 152 s.
    stallLimit_ = longestAd + 120;
  }

  // False when the game stayed paused too long on the way.
  bool WaitUntil(double gameTime) {
    double stalled = 0;
    // The small tolerance keeps rounding in the summed frame times from costing one extra step. A
    // time already reached returns at once.
    while (Time::time() + 1e-9 < gameTime) {
      const double before = Time::time();
      rt_.Step();
      // Game time stands still during a pause, so the pause is measured in frames stepped. Any
      // advance sets it back to 0: the limit applies to one unbroken pause, not to the sum of
      // several.
      stalled = Time::time() > before ? 0 : stalled + Runtime::kHeadlessFrame;
      if (stalled > stallLimit_) return false;
    }
    return true;
  }

  // Lets the last ad run to its end (as long as a stall may last), then a tenth of a second.
  void LetTheLastAdEnd(const AdsManager& ads) {
    double waited = 0;
    // Waits for the simulation, the manager and the time scale, as each may settle later than the
    // others. Unlike WaitUntil, reaching the limit is not reported.
    while (waited < stallLimit_ &&
           (sdk::ads::AdsSimulation::Get().Showing() || ads.Trace().IsShowingRewardAds() || Time::timeScale() == 0)) {
      rt_.Step();
      waited += Runtime::kHeadlessFrame;
    }
  }

  double stallLimit() const { return stallLimit_; }

 private:
  // Borrowed: the runtime must outlive the clock, which RunAds ensures by declaring the game
  // first.
  Runtime& rt_;
  double stallLimit_ = 0;
};

// The interstitials, then the rewarded ads, GAP seconds apart after the warm-up; each
// request's answers are counted into `requests` as they come. False when the game got stuck.
bool MakeRequests(AdsManager& ads, const AdsRunOptions& o, GameClock& clock, std::vector<Request>& requests) {
  if (!clock.WaitUntil(o.warmup)) return false;
  const int total = o.interstitials + o.rewarded;
  for (int i = 0; i < total; ++i) {
    if (i > 0) {
      // Counted from the warm-up and not from the previous request, so overshoot of a frame does
      // not add up: a warm-up of 10 and a gap of 5 aim at 10, 15 and 20.
      if (!clock.WaitUntil(o.warmup + o.gap * i)) return false;
      // Sampled just before the next request, so it shows the state the previous one left behind.
      requests.back().timeScaleAfter = Time::timeScale();
    }
    requests.push_back({});
    // The callbacks keep the index and not `r`, because a later push_back may move the entries and
    // an answer can arrive after that. The entry is added before the request is made, so an answer
    // given during the call finds its place.
    const size_t index = requests.size() - 1;
    Request& r = requests.back();
    // With 2 interstitials and 1 rewarded ad, i = 0 and 1 are interstitials and i = 2 is the
    // rewarded one.
    r.rewarded = i >= o.interstitials;
    r.t = Time::time();
    if (!r.rewarded) {
      ads.ShowInterstitial(o.force, [&requests, index] { ++requests[index].answers; });
    } else {
      ads.ShowRewardedAds([&requests, index](bool ok, AdsManager::AdError e) {
        ++requests[index].answers;
        requests[index].result = std::make_pair(ok, e);
      });
    }
    // Read straight after the call, before a further request can replace it.
    r.network = ads.Trace().LastRequestNetwork();
  }
  return true;
}

nlohmann::ordered_json RequestsJson(const std::vector<Request>& requests) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const Request& r : requests) {
    // Stays null for interstitials and for rewarded requests without an answer; otherwise it is
    // the pair of reward flag and error name.
    nlohmann::ordered_json result = nullptr;
    if (r.result) result = nlohmann::ordered_json::array({r.result->first, AdsManager::Name(r.result->second)});
    list.push_back(
        {{"kind", r.rewarded ? "rewarded" : "inter"},
         {"t", Rounded(r.t)},
         {"network", r.network == AdsManager::AdsNetwork::NONE ? nlohmann::ordered_json(nullptr)
                                                               : nlohmann::ordered_json(AdsManager::Name(r.network))},
         {"answers", r.answers},
         {"result", result},
         {"time_scale_after", Rounded(r.timeScaleAfter)}});
  }
  return list;
}

// Takes the finished JSON rather than the requests, so both outputs carry the same rounded
// numbers. The keys and types read here must match what RequestsJson writes.
void PrintRequests(const nlohmann::ordered_json& list, int freePasses) {
  for (const auto& r : list) {
    std::cout << r["kind"].get<std::string>() << " at " << r["t"].dump()
              << " s: " << (r["network"].is_null() ? std::string("no ad") : r["network"].get<std::string>()) << ", "
              << r["answers"].get<int>() << (r["answers"].get<int>() == 1 ? " answer" : " answers");
    if (!r["result"].is_null())
      std::cout << " (" << (r["result"][0].get<bool>() ? "reward" : "no reward") << ", "
                << r["result"][1].get<std::string>() << ")";
    std::cout << ", time scale after " << r["time_scale_after"].dump() << "\n";
  }
  std::cout << "free passes: " << freePasses << "\n";
}

int RunAds(const CommonOptions& common, const AdsRunOptions& o) {
  // Loaded before any game exists, so a bad settings file ends the command with 1 without starting
  // one.
  const std::optional<sdk::ads::AdNetworksSettings> settings = NetworkSettings(o);
  if (!settings) return 1;

  // Game lines would mix with the report: only errors reach the console.
  std::optional<ConsoleErrors> errors(std::in_place);
  HeadlessGame game(common);
  // Must come before InitAds, so that the manager starts against the chosen settings.
  sdk::ads::AdsSimulation::Get().Configure(*settings);
  AdsManager& ads = AdsManager::InsOrThrow();
  ads.InitAds();

  GameClock clock(game.runtime(), *settings);
  std::vector<Request> requests;
  const bool stuck = !MakeRequests(ads, o, clock, requests);
  // A stuck run has already sat through the whole stall limit, so it is not waited for again.
  if (!stuck) clock.LetTheLastAdEnd(ads);
  game.runtime().StepSeconds(0.1);
  // The last request has no successor to sample the time scale for it. The list is empty when both
  // counts are 0.
  if (!requests.empty()) requests.back().timeScaleAfter = Time::timeScale();
  // Held in an optional so that the guard can end here, before the report, while the game lives on
  // until the return.
  errors.reset();
  // The answers collected so far are dropped: a stuck run prints only the error.
  if (stuck) {
    std::cerr << "error: the game stayed paused for " << clock.stallLimit() << " seconds while an ad was up\n";
    return 1;
  }

  const nlohmann::ordered_json list = RequestsJson(requests);
  if (o.json)
    std::cout << nlohmann::ordered_json{{"requests", list}, {"free_pass_inter", ads.Trace().FreePassInter()}}.dump()
              << "\n";
  else
    PrintRequests(list, ads.Trace().FreePassInter());
  return 0;
}

}  // namespace

void AddAdsCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run) {
  auto o = std::make_shared<AdsRunOptions>();
  CLI::App* ads = app.add_subcommand("ads", "The ad manager on the local simulated networks");
  // A bare `ads` is a usage error, since it does nothing by itself.
  ads->require_subcommand(1);
  CLI::App* r = ads->add_subcommand(
      "run", "Start the ad manager headless, wait the warm-up, then make the requests GAP seconds apart");
  r->add_option("--fill", o->fill, "Fill rate per network, 0 to 1: ADMOB=F,APPLOVIN=F,UNITY=F")->check(ByNetwork(0, 1));
  r->add_option("--latency", o->latency, "Seconds from a load to its answer, per network: NET=S,...")
      ->check(ByNetwork(0, 3600));
  r->add_option("--load-failure", o->loadFailure, "Chance that a load fails, per network: NET=R,...")
      ->check(ByNetwork(0, 1));
  r->add_option("--show-failure", o->showFailure, "Chance that a show fails, per network: NET=R,...")
      ->check(ByNetwork(0, 1));
  r->add_option("--ad-seconds", o->adSeconds, "How long a full-screen ad stays up, per network: NET=S,...")
      ->check(ByNetwork(0, 3600));
  r->add_option("--reward", o->reward, "Whether a rewarded ad grants its reward, per network: NET=1 or NET=0,...")
      ->check(ByNetwork(0, 1));
  r->add_option("--seed", o->seed, "Seed of the networks' draws (default: the settings file's)")
      ->check(CLI::NonNegativeNumber);
  r->add_option("--warmup", o->warmup, "Seconds of game time before the first request")
      ->check(CLI::Range(0.0, kMaxWait));
  r->add_option("--interstitials", o->interstitials, "Interstitial requests")->check(CLI::Range(0, kMaxRequests));
  r->add_option("--rewarded", o->rewarded, "Rewarded requests, after the interstitials")
      ->check(CLI::Range(0, kMaxRequests));
  // With a gap of 0 the wait returns at once, so requests follow each other without a step in
  // between.
  r->add_option("--gap", o->gap, "Seconds of game time between requests")->check(CLI::Range(0.0, kMaxWait));
  r->add_flag("--force", o->force, "Interstitials skip the pacing test");
  r->add_flag(
      "--json", o->json,
      R"(Print {"requests": [{"kind", "t", "network", "answers", "result", "time_scale_after"}], "free_pass_inter"})");
  // `common` is held by reference and must still exist when `run` is invoked; the options are kept
  // alive by the shared pointer.
  r->callback([&common, &run, o] { run = [&common, o] { return RunAds(common, *o); }; });
}

}  // namespace strikeline::app
