// The three network adapters against the simulated networks: turns between
// networks, rewarded answers, banners that fail over, and the main-thread
// queue fed from the networks' worker thread.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "ads/AdsManager.h"
#include "ads/AdsTestSupport.h"
#include "ads/UnityAdapter.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "sdk/ads/Admob.h"
#include "sdk/ads/AdsSimulation.h"

using namespace strikeline;
using strikeline::test::AdsRun;
using strikeline::test::QuickNetworks;
using Net = AdsManager::AdsNetwork;
using Type = AdsManager::AdsType;
using Err = AdsManager::AdError;

namespace {

class Adapters : public AdsRun {
 protected:
  // A forced interstitial, waited out; the network that served it.
  Net Interstitial(int& answers) {
    Ads().ShowInterstitial(true, [&answers] { ++answers; });
    const Net served = Ads().Trace().LastRequestNetwork();
    run->StepUntil([&] { return answers > 0; }, 10);
    run->StepSeconds(0.5);  // the next loads
    return served;
  }
  struct Answer {
    int count = 0;
    bool ok = false;
    Err error = Err::NONE;
  };
  // Past the availability test, which asks the UNITY interstitial whatever network serves.
  Net Rewarded(Answer& a) {
    Ads()._showRewardedVideoAds([&a](bool ok, Err e) {
      ++a.count;
      a.ok = ok;
      a.error = e;
    });
    const Net served = Ads().Trace().LastRequestNetwork();
    run->StepUntil([&] { return a.count > 0; }, 10);
    run->StepSeconds(0.5);
    return served;
  }
};

TEST_F(Adapters, InterstitialsAlternateUnityAndAdmobAndApplovinServesOnlyWhenBothHaveNothing) {
  Start(QuickNetworks());
  LogCapture log;
  std::vector<Net> served;
  for (int i = 0; i < 6; ++i) {
    int answers = 0;
    served.push_back(Interstitial(answers));
    EXPECT_EQ(answers, 1) << "request " << i;
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << "request " << i;
  }
  EXPECT_EQ(served, (std::vector<Net>{Net::UNITY, Net::ADMOB, Net::UNITY, Net::ADMOB, Net::UNITY, Net::ADMOB}));
  std::vector<std::string> keys;
  for (const LogLine& l : log.lines())
    if (l.text.rfind("ZORVA - GetAdsDisplayObj INTER|", 0) == 0)
      keys.push_back(l.text.substr(31, l.text.find('|', 31) - 31));
  EXPECT_EQ(keys, (std::vector<std::string>{"1", "2", "26", "27", "51", "52"}));

  // A new run where the other two find no ad.
  run.reset();
  run = std::make_unique<Runtime>();
  auto s = QuickNetworks();
  s.unity.behaviour.fill = 0;
  s.admob.behaviour.fill = 0;
  Start(s);
  int answers = 0;
  EXPECT_EQ(Interstitial(answers), Net::APPLOVIN);
  EXPECT_EQ(answers, 1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(Adapters, TheGameIsPausedWhileAFullScreenAdIsUpAndRestoredAfter) {
  auto s = QuickNetworks();
  s.unity.behaviour.fill = 0;  // ADMOB serves
  s.admob.behaviour.adSeconds = 2;
  Start(s);
  Time::SetTimeScale(0.8f);
  int answers = 0;
  Ads().ShowInterstitial(true, [&] { ++answers; });
  EXPECT_EQ(Ads().Trace().LastRequestNetwork(), Net::ADMOB);
  run->StepSeconds(1);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_TRUE(AudioSystem::Get().paused());
  ASSERT_TRUE(sdk::ads::AdsSimulation::Get().Showing());
  EXPECT_EQ(sdk::ads::AdsSimulation::Get().Showing()->network, sdk::ads::Network::ADMOB);
  run->StepSeconds(1.5);
  EXPECT_EQ(answers, 1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.8f);
  EXPECT_FALSE(AudioSystem::Get().paused());
}

TEST_F(Adapters, RewardedAnswersFollowTheNetworkAndEveryRequestIsAnsweredOnce) {
  struct Case {
    const char* name;
    double unityFill, admobFill;
    bool grants;
    double showFailure;  // of the network that serves
    Net network;
    bool ok;
    Err error;
  };
  const Case cases[] = {
      {"UNITY finished", 1, 1, true, 0, Net::UNITY, true, Err::NONE},
      {"UNITY failed", 1, 1, true, 1, Net::UNITY, false, Err::SHOW_FAIL},
      {"ADMOB rewarded", 0, 1, true, 0, Net::ADMOB, true, Err::NONE},
      {"ADMOB closed without the reward", 0, 1, false, 0, Net::ADMOB, false, Err::NONE},
      {"ADMOB failed to show", 0, 1, true, 1, Net::ADMOB, false, Err::SHOW_FAIL},
      {"APPLOVIN rewarded", 0, 0, true, 0, Net::APPLOVIN, true, Err::NONE},
      {"APPLOVIN failed to display", 0, 0, true, 1, Net::APPLOVIN, false, Err::SHOW_FAIL},
  };
  for (const Case& c : cases) {
    run.reset();
    run = std::make_unique<Runtime>();
    auto s = QuickNetworks();
    s.unity.behaviour.fill = c.unityFill;
    s.admob.behaviour.fill = c.admobFill;
    for (auto* n : {&s.admob, &s.applovin, &s.unity}) {
      n->behaviour.grantsReward = c.grants;
      n->behaviour.showFailure = c.showFailure;
    }
    Start(s);
    Time::SetTimeScale(1);
    Answer a;
    EXPECT_EQ(Rewarded(a), c.network) << c.name;
    EXPECT_EQ(a.count, 1) << c.name;
    EXPECT_EQ(a.ok, c.ok) << c.name;
    EXPECT_EQ(a.error, c.error) << c.name;
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << c.name;
    EXPECT_FALSE(AudioSystem::Get().paused()) << c.name;
    EXPECT_FALSE(Ads().Trace().IsShowingRewardAds()) << c.name << ": the next request may go ahead";
  }
}

TEST_F(Adapters, AUnityShowWhosePlacementIsNotReadyIsAnsweredAsAFailure) {
  Start(QuickNetworks());
  // A rewarded ad, ahead of the network's own, whose placement has no ad when it is shown.
  UnityAdapter unity(Ads(), QuickNetworks().unity);
  auto obj = std::make_shared<AdsDisplayObj>(std::make_shared<AdsNetworkObj>(Net::UNITY, 0),
                                             std::vector<AdsPlacementObj>{{"noSuchPlacement", 0}}, 0, true);
  obj->ShowAds = [&unity] { unity.UNITY_ShowAd("noSuchPlacement"); };
  Ads().AddAdsDisplayObj(Type::REWARDED, obj);
  std::vector<std::pair<bool, Err>> got;
  Ads()._showRewardedVideoAds([&](bool ok, Err e) { got.emplace_back(ok, e); });
  EXPECT_TRUE(got.empty()) << "answered in the next drain, not inside the show";
  run->StepFrames(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], std::make_pair(false, Err::SHOW_FAIL));
}

TEST_F(Adapters, AnAdmobBannerThatFailsFourTimesHandsOverAndIsShownAgainWithThePenalty) {
  auto s = QuickNetworks();
  s.admob.behaviour.fill = 0;
  Start(s, 1.5);  // APPLOVIN's SDK is up
  LogCapture log;
  Ads().ShowBanner();
  const AdsTrace trace = Ads().Trace();
  const AdsDisplayObj* admob = trace.Display(Net::ADMOB, Type::BANNER);
  EXPECT_EQ(trace.CurrentBanner(), admob);
  run->StepSeconds(3.6);  // the first load and three reloads, a second apart
  EXPECT_FALSE(log.Contains("ZORVA - SHOW BANNER AD RELOAD ADMOB FAILED TOO MUCH"));
  run->StepSeconds(1.0);
  EXPECT_TRUE(log.Contains("ZORVA - SHOW BANNER AD RELOAD ADMOB FAILED TOO MUCH"));
  EXPECT_TRUE(log.Contains("ZORVA - SHOW BANNER AD FORCE CHANGE"));
  EXPECT_EQ(admob->noShownCount, 1);
  EXPECT_EQ(admob->reloadCount, 0);
  EXPECT_FALSE(trace.IsForcingBannerChange());
  EXPECT_EQ(trace.CurrentBanner(), admob) << "its key 26 is still below APPLOVIN's 903";
  EXPECT_EQ(trace.Keys(Type::BANNER).front(), 51);
}

TEST_F(Adapters, AnAdmobBannerThatLoadsWhileAnotherNetworkIsUpIsHiddenAtOnce) {
  // ADMOB's banner key (1 + 880) is just below APPLOVIN's 903 until its show's penalty;
  // its loads fail and take a second to answer.
  auto s = QuickNetworks();
  s.admob.banner[0].value = 880;
  s.admob.behaviour.fill = 0;
  s.admob.behaviour.latency = 1;
  Start(s, 1.5);  // APPLOVIN's SDK is up
  const AdsTrace trace = Ads().Trace();
  const AdsDisplayObj* admob = trace.Display(Net::ADMOB, Type::BANNER);
  Ads().ShowBanner();
  ASSERT_EQ(trace.CurrentBanner(), admob);
  run->StepSeconds(2.5);  // the load failed; the first reload is on its way
  ASSERT_EQ(admob->reloadCount, 1);

  // APPLOVIN takes the banner, then the reload finds an ad.
  sdk::ads::AdsSimulation::Get().Configure(QuickNetworks());
  Ads().HideBanner(true);
  Ads().ShowBanner();
  ASSERT_EQ(trace.CurrentBanner(), trace.Display(Net::APPLOVIN, Type::BANNER));
  LogCapture log;
  run->StepSeconds(1);
  EXPECT_TRUE(log.Contains("ZORVA - SHOW BANNER AD LOADED ADMOB"));
  EXPECT_TRUE(log.Contains("ZORVA - HIDE BANNER AD ADMOB")) << "hidden again at once";
  const auto visible = sdk::ads::AdsSimulation::Get().VisibleBanners();
  ASSERT_EQ(visible.size(), 1u);
  EXPECT_EQ(visible[0].network, sdk::ads::Network::APPLOVIN);
  EXPECT_EQ(admob->noShownCount, 0);
  EXPECT_EQ(admob->reloadCount, 0);
  EXPECT_EQ(trace.CurrentBanner(), trace.Display(Net::APPLOVIN, Type::BANNER));
}

TEST_F(Adapters, NetworkEventsFromTheWorkerThreadAreActedOnInTheMainThreadInOrder) {
  const auto mainThread = std::this_thread::get_id();
  Start(QuickNetworks());
  // The ADMOB interstitial's load event came from the worker; its work ran here.
  ASSERT_TRUE(Ads().Trace().Display(Net::ADMOB, Type::INTER)->isLoaded);
  std::atomic<bool> raisedOnWorker{false};
  auto probe = std::make_shared<sdk::admob::InterstitialAd>("probe");
  probe->OnAdLoaded += [&] {
    raisedOnWorker = std::this_thread::get_id() != mainThread && sdk::ads::AdsSimulation::Get().OnWorkerThread();
    AdsManager::ExecuteOnMainThread().Enqueue([] {});
  };
  probe->LoadAd({});
  run->StepSeconds(0.5);
  EXPECT_TRUE(raisedOnWorker);

  // Many threads at once, while the main thread drains.
  constexpr int kThreads = 4, kEach = 500;
  std::vector<std::vector<int>> seen(kThreads);
  std::atomic<int> ran{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([t, &seen, &ran, mainThread] {
      for (int i = 0; i < kEach; ++i)
        AdsManager::ExecuteOnMainThread().Enqueue([t, i, &seen, &ran, mainThread] {
          EXPECT_EQ(std::this_thread::get_id(), mainThread);
          seen[static_cast<size_t>(t)].push_back(i);
          ++ran;
        });
    });
  for (int frames = 0; frames < 10000 && ran < kThreads * kEach; ++frames) run->StepFrames(1);
  for (auto& th : threads) th.join();
  run->StepFrames(1);
  EXPECT_EQ(ran, kThreads * kEach);
  for (const auto& s : seen) {
    ASSERT_EQ(s.size(), static_cast<size_t>(kEach));
    for (int i = 0; i < kEach; ++i) ASSERT_EQ(s[static_cast<size_t>(i)], i) << "first in, first out";
  }
}

TEST_F(Adapters, AFeatureBehindARewardedAdRunsOnlyWhenTheRewardIsGranted) {
  for (bool grants : {true, false}) {
    run.reset();
    run = std::make_unique<Runtime>();
    auto s = QuickNetworks();
    s.unity.behaviour.grantsReward = grants;
    s.unity.behaviour.showFailure = grants ? 0 : 1;  // UNITY grants every ad it finishes
    Start(s);
    int spins = 0;
    std::vector<Err> refusals;
    Ads().RunAfterRewardedAd([&] { ++spins; }, [&](Err e) { refusals.push_back(e); });
    EXPECT_EQ(spins, 0) << "not before the ad has run";
    run->StepSeconds(2);
    EXPECT_EQ(spins, grants ? 1 : 0);
    EXPECT_EQ(refusals, grants ? std::vector<Err>{} : std::vector<Err>{Err::SHOW_FAIL});
  }
}

}  // namespace
