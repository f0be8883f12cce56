// The simulated networks: seeded runs repeat, fill and failure rates decide
// the loads, full-screen ads close after their time (or when the player
// closes them), and the settings file is read with clear errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/util/TempFolder.h"
#include "sdk/ads/AdNetworksFile.h"
#include "sdk/ads/Admob.h"
#include "sdk/ads/AdsSimulation.h"
#include "sdk/ads/MaxSdk.h"
#include "sdk/ads/UnityAds.h"

using namespace strikeline;
using namespace strikeline::sdk;

namespace {

// The outcome of `loads` ADMOB interstitial loads, one after another: 'L' loaded, 'F' failed.
std::string AdmobLoads(uint64_t seed, double fill, int loads) {
  Runtime run;
  // Everything but seed, fill and latency stays at its default, so two calls differ only in what
  // their arguments say.
  auto s = ads::AdNetworksSettings::Defaults();
  s.seed = seed;
  s.admob.behaviour.fill = fill;
  s.admob.behaviour.latency = 0.1;
  ads::AdsSimulation::Get().Configure(s);
  std::string out;
  for (int i = 0; i < loads; ++i) {
    auto ad = std::make_shared<admob::InterstitialAd>("unit");
    ad->OnAdLoaded += [&out] { out += 'L'; };
    ad->OnAdFailedToLoad += [&out](std::string) { out += 'F'; };
    ad->LoadAd({});
    // The step is longer than the 0.1 s latency, so a load is settled before the next one starts,
    // while its ad still exists. The letters therefore come in load order.
    run.StepSeconds(0.2);
  }
  return out;
}

TEST(AdsSimulation, ASeededRunRepeatsAndTheFillRateDecides) {
  // With a fill of 0.5, forty loads are enough that two seeds practically never agree and that
  // both outcomes occur.
  const std::string a = AdmobLoads(7, 0.5, 40);
  EXPECT_EQ(a, AdmobLoads(7, 0.5, 40));
  EXPECT_NE(a, AdmobLoads(8, 0.5, 40));
  EXPECT_NE(a.find('L'), std::string::npos);
  EXPECT_NE(a.find('F'), std::string::npos);
  // A fill of 1 or 0 leaves nothing to chance, so these results hold whatever the seed.
  EXPECT_EQ(AdmobLoads(7, 1, 5), "LLLLL");
  EXPECT_EQ(AdmobLoads(7, 0, 5), "FFFFF");
}

TEST(AdsSimulation, AFullScreenAdClosesAfterItsTimeHeadlessOrWhenThePlayerClosesIt) {
  // Both ways of closing share the whole sequence; they part only after the ad's two seconds,
  // where the second waits for Close().
  for (bool autoClose : {true, false}) {
    Runtime run;
    auto& sim = ads::AdsSimulation::Get();
    auto s = ads::AdNetworksSettings::Defaults();
    s.unity.behaviour.latency = 0.1;
    s.unity.behaviour.adSeconds = 2;
    sim.Configure(s);
    sim.autoClose = autoClose;
    unityads::Advertisement::Initialize("1234567", false);
    run.StepSeconds(0.3);
    ASSERT_TRUE(unityads::Advertisement::IsReady("rewardedVideo"));
    int finished = 0;
    unityads::ShowOptions options;
    // Adds 1 for a Finished result and 0 for another, so the count shows both that the callback
    // came and that it did not come twice.
    options.resultCallback = [&](unityads::ShowResult r) { finished += r == unityads::ShowResult::Finished; };
    unityads::Advertisement::Show("rewardedVideo", options);
    EXPECT_TRUE(unityads::Advertisement::isShowing());
    EXPECT_FALSE(unityads::Advertisement::IsReady("rewardedVideo")) << "an ad shows once";
    EXPECT_FALSE(sim.Close()) << "no close before its time";
    // Just past the ad's 2 s: with autoClose the result has arrived by itself, without it the ad
    // is still up and nothing has been reported.
    run.StepSeconds(2.1);
    EXPECT_EQ(finished, autoClose ? 1 : 0);
    if (!autoClose) {
      EXPECT_TRUE(sim.CanClose());
      // The result is delivered inside Close(), as the count is checked with no step in between.
      EXPECT_TRUE(sim.Close());
      EXPECT_EQ(finished, 1);
    }
    EXPECT_FALSE(unityads::Advertisement::isShowing());
    // Long enough for the 0.1 s latency of the fetch that follows the show.
    run.StepSeconds(0.3);
    EXPECT_TRUE(unityads::Advertisement::IsReady("rewardedVideo")) << "fetched again after the show";
  }
}

TEST(AdsSimulation, ApplovinRaisesItsEventsOnTheMainThreadAfterInitialising) {
  Runtime run;
  auto s = ads::AdNetworksSettings::Defaults();
  s.applovin.behaviour.latency = 0.1;
  // With the reward withheld, "reward" must be missing from the expected events although its
  // handler is subscribed.
  s.applovin.behaviour.grantsReward = false;
  ads::AdsSimulation::Get().Configure(s);
  auto& cb = applovin::MaxSdkCallbacks::Get();
  std::vector<std::string> events;
  const auto mainThread = std::this_thread::get_id();
  cb.OnSdkInitializedEvent += [&](applovin::SdkConfiguration) { events.push_back("init"); };
  cb.OnRewardedAdLoadedEvent += [&](std::string) { events.push_back("loaded"); };
  cb.OnRewardedAdDisplayedEvent += [&](std::string) { events.push_back("displayed"); };
  cb.OnRewardedAdReceivedRewardEvent += [&](std::string, applovin::Reward) { events.push_back("reward"); };
  cb.OnRewardedAdHiddenEvent += [&](std::string) {
    // A wrong thread is recorded as a different text, so the single comparison at the end checks
    // thread and order together.
    events.push_back(std::this_thread::get_id() == mainThread ? "hidden" : "hidden off the main thread");
  };
  applovin::MaxSdk::LoadRewardedAd("u");
  EXPECT_TRUE(events.empty()) << "nothing loads before the SDK is up";
  applovin::MaxSdk::SetSdkKey("key");
  applovin::MaxSdk::InitializeSdk();
  run.StepSeconds(0.2);
  // Asked again now that initialisation has finished; the earlier call raised no event.
  applovin::MaxSdk::LoadRewardedAd("u");
  run.StepSeconds(0.2);
  applovin::MaxSdk::ShowRewardedAd("u");
  // adSeconds is not set here, so this step has to outlast the default length for "hidden" to
  // arrive.
  run.StepSeconds(6);
  EXPECT_EQ(events, (std::vector<std::string>{"init", "loaded", "displayed", "hidden"}));
}

TEST(AdNetworksFile, TheFileOverridesTheDefaultsAndABadFieldIsNamed) {
  TempFolder dir;
  const auto file = dir.path() / "AdNetworks.json";
  EXPECT_EQ(ads::LoadAdNetworksSettings(file).unity.inter.front().placement, "video") << "no file: the defaults";
  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // read. A placement may be a bare string or an object with a value; the list mixes both.
  std::ofstream(file) << R"({"seed": 9, "UNITY": {"fill": 0.25, "rewarded": ["r1", {"placement": "r2", "value": 3}]},
                            "ADMOB": {"appId": "app"}})";
  const auto s = ads::LoadAdNetworksSettings(file);
  EXPECT_EQ(s.seed, 9u);
  EXPECT_DOUBLE_EQ(s.unity.behaviour.fill, 0.25);
  ASSERT_EQ(s.unity.rewarded.size(), 2u);
  EXPECT_EQ(s.unity.rewarded[1].placement, "r2");
  EXPECT_EQ(s.unity.rewarded[1].value, 3);
  // ADMOB's key in the file is "appId", but the value lands in the common appKey field.
  EXPECT_EQ(s.admob.appKey, "app");
  EXPECT_EQ(s.applovin.inter.front().value, 800) << "untouched networks keep their defaults";

  // Pairs a broken file with the text its error must contain, mostly the path to the field, down
  // to the list index in "APPLOVIN.banner[0]". The cases cover values out of range, an empty list,
  // wrong types, broken JSON and unknown keys. "appId" is refused under UNITY though ADMOB takes
  // it.
  const std::pair<const char*, const char*> bad[] = {
      {R"({"ADMOB": {"fill": 2}})", "ADMOB.fill"},
      {R"({"UNITY": {"inter": []}})", "UNITY.inter"},
      {R"({"APPLOVIN": {"banner": [5]}})", "APPLOVIN.banner[0]"},
      {R"({"seed": -1})", "seed"},
      {R"({"ADMOB": )", "not valid JSON"},
      {R"({"networks": 5})", "networks: not a setting here"},
      {R"({"UNITY": {"fil": 1}})", "UNITY.fil: not a setting here"},
      {R"({"UNITY": {"appId": "x"}})", "UNITY.appId"},
  };
  for (const auto& [text, field] : bad) {
    // Opening the stream truncates the file, so nothing of the previous case is left.
    std::ofstream(file) << text;
    try {
      ads::LoadAdNetworksSettings(file);
      // Reached only when the load did not throw.
      ADD_FAILURE() << text;
    } catch (const ads::AdSettingsError& e) {
      EXPECT_NE(std::string(e.what()).find(field), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("AdNetworks.json"), std::string::npos) << e.what();
    }
  }
}

// Jobs run before RunAndWait returns and their errors come back as text, on the
// worker's one thread or, inline (the browser build, which has no threads), on the caller.
TEST(WorkerThread, RunsEachJobBeforeReturningAndReportsWhatItThrew) {
  for (const bool runInline : {false, true}) {
    ads::WorkerThread worker(runInline);
    // Needs no lock: RunAndWait returns after the job has run, so this thread does not touch the
    // vector at the same time as the worker.
    std::vector<std::thread::id> ranOn;
    EXPECT_EQ(worker.RunAndWait([&ranOn] { ranOn.push_back(std::this_thread::get_id()); }), "") << runInline;
    EXPECT_EQ(worker.RunAndWait([&ranOn] { ranOn.push_back(std::this_thread::get_id()); }), "") << runInline;
    EXPECT_EQ(worker.RunAndWait([] { throw std::runtime_error("no fill"); }), "no fill") << runInline;
    // Something thrown that is not a std::exception has no message, hence the fixed text. That
    // this job runs at all shows that the worker survived the throw before it.
    EXPECT_EQ(worker.RunAndWait([] { throw 7; }), "unknown error") << runInline;
    ASSERT_EQ(ranOn.size(), 2u) << runInline;
    EXPECT_EQ(ranOn[0], ranOn[1]) << runInline;
    // Compares two truths: inline the ids must match, on the worker they must differ.
    EXPECT_EQ(ranOn[0] == std::this_thread::get_id(), runInline);
  }
}

}  // namespace
