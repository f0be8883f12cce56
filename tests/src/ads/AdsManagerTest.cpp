// The ad manager's core: priority keys and the penalty for recent shows,
// pacing of interstitials, the completion, banners and the placement cycle.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "ads/AdsSetting.h"
#include "ads/AdsTestSupport.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/ReadContext.h"
#include "engine/core/Time.h"
#include "engine/util/TempFolder.h"
#include "sdk/analytics/Outbox.h"
#include "services/TrackingManager.h"

using namespace strikeline;
using strikeline::test::AdsRun;
using strikeline::test::QuickNetworks;
using Type = AdsManager::AdsType;
using Net = AdsManager::AdsNetwork;
using Err = AdsManager::AdError;

namespace {

// Drives the ad manager with probe display objects that record their shows and hides in a list, so
// most tests need no running network. A probe never finishes an ad by itself: the test plays the
// network and calls ShowVideoAdsDoneCallback. Time is moved by advancing the run's wall clock, and
// the manager's inner state is read through Trace(). Reports are checked by reading the analytics
// outbox from the point where the test began.
class AdsCore : public AdsRun {
 protected:
  // A display object of `network` for `type` that counts its shows and hides.
  std::shared_ptr<AdsDisplayObj> Probe(Type type, Net network, int value, std::vector<std::string>& calls,
                                       bool loaded = true) {
    auto record = std::make_shared<AdsNetworkObj>(network, value);
    auto obj = std::make_shared<AdsDisplayObj>(record, std::vector<AdsPlacementObj>{{"unit", 0}}, 0, loaded);
    const std::string name = AdsManager::Name(network);
    // The list is captured by reference, so it must live for as long as the manager may still call
    // this object.
    obj->ShowAds = [&calls, name] { calls.push_back("show " + name); };
    obj->HideAds = [&calls, name] { calls.push_back("hide " + name); };
    (void)type;
    return obj;
  }
  // The events GameAnalytics was sent since the test began.
  std::vector<std::string> AdEvents() {
    std::vector<std::string> out;
    const auto lines = sdk::AnalyticsOutbox::SentThisRun(sdk::AnalyticsOutbox::kGameAnalytics);
    // The outbox covers the whole program run, so lines sent by earlier tests are skipped by
    // starting at the count taken when the fixture was made.
    for (size_t i = sentBefore_; i < lines.size(); ++i) out.push_back(nlohmann::json::parse(lines[i])["event"]);
    return out;
  }
  size_t sentBefore_ = sdk::AnalyticsOutbox::SentThisRun(sdk::AnalyticsOutbox::kGameAnalytics).size();
};

TEST_F(AdsCore, ThePenaltyGrowsWithinFifteenMinutesOfAShowAndResetsAfter) {
  struct Case {
    const char* name;
    std::chrono::seconds since;  // how long ago the network last showed; negative: never
    int extraBefore;
    int extraAfter;
  };
  // A show up to and including 15 minutes ago adds 25 to the extra weight, and anything older sets
  // it back to 0. So 25 becomes 50 after a minute, while 75 becomes 0 one second past the limit.
  const Case cases[] = {{"never shown", std::chrono::seconds(-1), 0, 0},
                        {"shown a minute ago", std::chrono::seconds(60), 25, 50},
                        {"shown exactly 15 minutes ago", std::chrono::seconds(15 * 60), 25, 50},
                        {"shown 15 minutes and a second ago", std::chrono::seconds(15 * 60 + 1), 75, 0}};
  for (const Case& c : cases) {
    std::vector<std::string> calls;
    auto obj = Probe(Type::INTER, Net::ADMOB, 2, calls);
    obj->adsNetworkObj->extraWeight = c.extraBefore;
    // A negative value leaves lastShown untouched, which stands for a network that has never
    // shown.
    if (c.since.count() >= 0) obj->adsNetworkObj->lastShown = Clock::UtcNow() - c.since;
    Ads().AddAdsDisplayObj(Type::INTER, obj);
    EXPECT_EQ(obj->adsNetworkObj->extraWeight, c.extraAfter) << c.name;
    // The key is the network's own value plus the extra weight. With value 2 and a weight raised
    // from 25 to 50, the key is 52.
    EXPECT_EQ(Ads().Trace().Keys(Type::INTER), std::vector<int>{2 + c.extraAfter}) << c.name;
    // Without the removal the last case would meet the first one's key, 2, already taken, and the
    // manager would keep objects that write to a list that is gone.
    Ads().RemoveAdsDisplayObj(Type::INTER, obj);
  }
}

TEST_F(AdsCore, ATakenKeyLeavesTheObjectOutAndSelectionSkipsWhatIsNotLoaded) {
  std::vector<std::string> calls;
  // The entry that is not loaded goes in first and occupies key 5, so the loaded one is turned
  // away instead of replacing it.
  auto first = Probe(Type::INTER, Net::UNITY, 5, calls, false);
  auto second = Probe(Type::INTER, Net::ADMOB, 5, calls);
  Ads().AddAdsDisplayObj(Type::INTER, first);
  Ads().AddAdsDisplayObj(Type::INTER, second);
  EXPECT_EQ(Ads().Trace().Keys(Type::INTER), std::vector<int>{5});
  EXPECT_EQ(Ads().GetAdsDisplayObj(Type::INTER), nullptr) << "the only entry is not loaded";
  LogCapture log;
  // The object to remove shares its key with the entry in the list. The entry must survive, so
  // removal has to go by the object and not by the key alone.
  Ads().RemoveAdsDisplayObj(Type::INTER, second);
  EXPECT_TRUE(test::HasLineStarting(log, "ZORVA - RemoveAdsDisplayObj Error ")) << "it was never in the list";
  EXPECT_EQ(Ads().Trace().Keys(Type::INTER), std::vector<int>{5});
}

TEST_F(AdsCore, NextPlacementCyclesAfterFailuresAndReturnsToTheFirstAfterTheLastShows) {
  struct Case {
    int from;
    bool hasShown;
    int to;
  };
  // After a failure the index moves on by one and wraps, so 2 goes to 0. After a show it stays
  // where it is, as 1 does, except that the last index goes back to 0.
  const Case cases[] = {{0, false, 1}, {2, false, 0}, {1, true, 1}, {2, true, 0}, {0, true, 0}};
  for (const Case& c : cases) {
    // Letter and value both follow from the index: index 0 is a with 1, index 2 is c with 3. The
    // checks below use this to work out the expected placement.
    AdsDisplayObj obj(std::make_shared<AdsNetworkObj>(Net::ADMOB, 1), {{"a", 1}, {"b", 2}, {"c", 3}}, c.from);
    const AdsPlacementObj& p = obj.NextPlacement(c.hasShown);
    EXPECT_EQ(obj.placementIdx, c.to) << c.from << (c.hasShown ? " shown" : " failed");
    EXPECT_EQ(p.placement, std::string(1, static_cast<char>('a' + c.to)));
    EXPECT_EQ(obj.adsPlacement.value, c.to + 1);
  }
  // Index 4 in a list of one must not read past the end. The index itself is kept, as the text
  // form shows.
  AdsDisplayObj beyond(std::make_shared<AdsNetworkObj>(Net::ADMOB, 1), {{"a", 1}}, 4);
  EXPECT_EQ(beyond.adsPlacement.placement, "") << "an index past the list gives a blank placement";
  EXPECT_EQ(beyond.ToString(), "ADMOB|1||0|4|False");
}

TEST_F(AdsCore, UnforcedInterstitialsWaitSixtySecondsFirstThenNinetyBetweenShows) {
  // Nothing shown yet: 60 seconds from the manager's start.
  Ads();
  // One second short of the limit. The later advance by 2 makes 61 seconds, just past it.
  run->wallClock.Advance(59);
  EXPECT_FALSE(Ads().CanShowInter(false));
  EXPECT_TRUE(Ads().CanShowInter(true));
  int answers = 0;
  Ads().ShowInterstitial(false, [&] { ++answers; });
  EXPECT_EQ(answers, 1) << "answered at once";
  // A request answered without an ad raises this count, which the pacing compares with
  // AD_INTERSTITIAL_FREE.
  EXPECT_EQ(Ads().Trace().FreePassInter(), 1);
  EXPECT_TRUE(AdEvents().empty()) << "a refused request reports nothing";
  run->wallClock.Advance(2);
  EXPECT_TRUE(Ads().CanShowInter(false));

  // After a show: 90 seconds.
  std::vector<std::string> calls;
  Ads().AddAdsDisplayObj(Type::INTER, Probe(Type::INTER, Net::UNITY, 1, calls));
  Ads().ShowInterstitial(false, {});
  ASSERT_EQ(calls, std::vector<std::string>{"show UNITY"});
  // The probe only records its show, so the test reports the end of the ad. The clock has not
  // moved since the show, so the 90 seconds come out the same measured from either.
  Ads().ShowVideoAdsDoneCallback(true, Err::NONE);
  run->wallClock.Advance(89);
  EXPECT_FALSE(Ads().CanShowInter(false));
  run->wallClock.Advance(2);
  EXPECT_TRUE(Ads().CanShowInter(false));
}

TEST_F(AdsCore, ThePacingIsTheAuthoredSettingsAndAForcedRequestIgnoresIt) {
  // The settings are changed before the first use of the manager in this test, so its starting
  // wait is already 10 seconds: 9 is refused and 11 is allowed.
  AdsSetting& pacing = *AdsSetting::Ins();
  pacing.AD_INTERSTITIAL_INIT = 10;
  pacing.AD_INTERSTITIAL_INTERVAL = 30;
  pacing.AD_INTERSTITIAL_FREE = 1;
  Ads();
  run->wallClock.Advance(9);
  EXPECT_FALSE(Ads().CanShowInter(false));
  run->wallClock.Advance(2);
  EXPECT_TRUE(Ads().CanShowInter(false));

  std::vector<std::string> calls;
  Ads().AddAdsDisplayObj(Type::INTER, Probe(Type::INTER, Net::UNITY, 1, calls));
  Ads().ShowInterstitial(true, {});
  Ads().ShowVideoAdsDoneCallback(true, Err::NONE);
  // 31 seconds is past the interval of 30, so only the free-pass count can still refuse the
  // request.
  run->wallClock.Advance(31);
  EXPECT_FALSE(Ads().CanShowInter(false)) << "no request has been answered without an ad yet";
  EXPECT_TRUE(Ads().CanShowInter(true));
  // The refusal takes the count from 0 to 1, which meets the setting of 1, so the next check
  // allows an unforced show.
  Ads().ShowInterstitial(false, {});  // refused by the free-pass count, which it raises
  EXPECT_EQ(Ads().Trace().FreePassInter(), 1);
  EXPECT_TRUE(Ads().CanShowInter(false));
}

TEST(AdsSettingFile, ANegativePacingIsRefusedNamingTheField) {
  // The asset folder is a global setting, so it is remembered here and put back after each field.
  const std::filesystem::path authored = Paths::AssetDir();
  for (const char* field : {"AD_INTERSTITIAL_INTERVAL", "AD_INTERSTITIAL_FREE", "AD_INTERSTITIAL_INIT"}) {
    SCOPED_TRACE(field);
    TempFolder assets("strikeline-ads-setting");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the settings are read.
    std::ofstream(assets.path() / "AdsSetting.json") << nlohmann::json{{"type", "AdsSetting"}, {field, -1}}.dump();
    Paths::SetAssetDir(assets.path());
    RegisterGameTypes();
    // Each field gets its own Runtime, declared after the folder so that it is destroyed before
    // the folder goes.
    Runtime run;
    try {
      AdsSetting::Ins();
      // Reached only if loading did not throw, which is itself the failure.
      ADD_FAILURE() << "accepted";
    } catch (const AssetError& e) {
      EXPECT_EQ(e.file, "AdsSetting.json");
      EXPECT_EQ(e.jsonPath, std::string("/") + field);
    }
    Paths::SetAssetDir(authored);
  }
}

TEST_F(AdsCore, AForcedInterstitialWithNothingLoadedIsAnsweredAtOnceThenReportedAsNoFill) {
  std::vector<std::string> order;
  // The callback writes down how many events had been sent when it ran. A 0 here with one event
  // afterwards proves that the answer comes before the report.
  Ads().ShowInterstitial(true, [&] { order.push_back("answer after " + std::to_string(AdEvents().size())); });
  EXPECT_EQ(order, std::vector<std::string>{"answer after 0"});
  EXPECT_EQ(AdEvents(), (std::vector<std::string>{"interstitial_no_fill"}));
  EXPECT_EQ(Ads().Trace().FreePassInter(), 1);
}

TEST_F(AdsCore, OneCompletionAnswersBothPendingCallbacksAndRestoresTheGame) {
  std::vector<std::string> calls;
  // Both probes have the value 1. Keys only clash within one type's list, so both are accepted.
  for (Type type : {Type::INTER, Type::REWARDED}) Ads().AddAdsDisplayObj(type, Probe(type, Net::UNITY, 1, calls));
  // A scale other than 1 shows that the earlier value is restored and not simply reset to normal
  // speed.
  Time::SetTimeScale(0.5f);
  std::vector<std::string> answers;
  Ads().ShowInterstitial(true, [&] { answers.push_back("inter"); });
  Ads()._showRewardedVideoAds([&](bool ok, Err e) {
    answers.push_back(std::string("reward ") + (ok ? "true " : "false ") + AdsManager::Name(e));
  });
  ASSERT_EQ(calls, (std::vector<std::string>{"show UNITY", "show UNITY"}));
  // Both ads are up, as their network reports it: the game paused, the reward granted.
  Ads().PauseForAd();
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_TRUE(AudioSystem::Get().paused());
  ASSERT_TRUE(Ads().Trace().IsShowingRewardAds());
  // The grant is recorded before the completion, which then reports a failure. The player must
  // still get the reward, so the callback hears true together with SHOW_FAIL.
  Ads().RecordRewardGranted();
  Ads().ShowVideoAdsDoneCallback(false, Err::SHOW_FAIL);
  // The rewarded callback is answered before the interstitial one.
  EXPECT_EQ(answers, (std::vector<std::string>{"reward true SHOW_FAIL", "inter"}));
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
  EXPECT_FALSE(AudioSystem::Get().paused());
  EXPECT_FALSE(Ads().IsRewardGranted());
  EXPECT_FALSE(Ads().Trace().IsShowingRewardAds());
  Ads().ShowVideoAdsDoneCallback(true, Err::NONE);
  EXPECT_EQ(answers.size(), 2u) << "answered callbacks are cleared";
}

TEST_F(AdsCore, BannersShowOnceHideAndSwitchAndGiveUpOnANetworkAfter999Rotations) {
  std::vector<std::string> calls;
  // The lower key is chosen first: 1 beats 903, and the penalty added later still leaves this
  // banner far below 903.
  auto admob = Probe(Type::BANNER, Net::ADMOB, 1, calls);
  auto applovin = Probe(Type::BANNER, Net::APPLOVIN, 903, calls);
  Ads().AddAdsDisplayObj(Type::BANNER, admob);
  Ads().AddAdsDisplayObj(Type::BANNER, applovin);

  Ads().ShowBanner();
  EXPECT_EQ(calls, std::vector<std::string>{"show ADMOB"});
  EXPECT_TRUE(Ads().IsShowingBannerAds());
  LogCapture log;
  Ads().ShowBanner();
  EXPECT_TRUE(log.Contains("ZORVA - ShowBanner is showing banner"));
  EXPECT_EQ(calls.size(), 1u) << "a second ShowBanner does nothing";

  // A hide that is not instant leaves it up; the same object again is only re-keyed.
  Ads().HideBanner(false);
  // The flag is cleared although the banner stays on screen. That is why the next ShowBanner runs
  // its selection again instead of stopping at the log line.
  EXPECT_EQ(calls.size(), 1u);
  // A show just now costs 25 on top of the value 1, which gives the key 26.
  admob->adsNetworkObj->lastShown = Clock::UtcNow();
  Ads().ShowBanner();
  EXPECT_EQ(calls.size(), 1u) << "still up: not shown again";
  EXPECT_EQ(Ads().Trace().Keys(Type::BANNER).front(), 26) << "re-keyed with the penalty";

  // Another object: the old one goes first.
  admob->noShownCount = 999;
  Ads().HideBanner(false);
  Ads().ShowBanner();
  // The old banner must be hidden before the new one appears, so that two are not up together.
  EXPECT_EQ(calls, (std::vector<std::string>{"show ADMOB", "hide ADMOB", "show APPLOVIN"}));
  EXPECT_EQ(Ads().Trace().CurrentBanner(), applovin.get()) << "999 give-ups: never selected, even loaded";

  Ads().HideBanner(true);
  EXPECT_EQ(calls.back(), "hide APPLOVIN");
  EXPECT_FALSE(Ads().IsShowingBannerAds());
  // Now neither can be chosen: one network has been given up on and the other has nothing loaded.
  applovin->isLoaded = false;
  Ads().ShowBanner();
  EXPECT_FALSE(Ads().IsShowingBannerAds()) << "nothing to show: the next ShowBanner tries again";
  ASSERT_FALSE(AdEvents().empty());
  EXPECT_EQ(AdEvents().back(), "banner_no_fill");
}

TEST_F(AdsCore, RewardedRequestsWithoutReachabilityOrAdsAreAnsweredAtOnce) {
  struct Case {
    const char* name;
    NetworkReachability reach;
    Err expected;
  };
  const Case cases[] = {{"offline", NetworkReachability::NotReachable, Err::NO_INTERNET},
                        {"online, nothing loaded", NetworkReachability::ReachableViaLocalAreaNetwork, Err::NO_FILL}};
  for (const Case& c : cases) {
    // Reachability is checked before the fill: offline gives NO_INTERNET even though nothing is
    // loaded either.
    Application::SetInternetReachability(c.reach);
    std::vector<std::pair<bool, Err>> got;
    Ads().ShowRewardedAds([&](bool ok, Err e) { got.emplace_back(ok, e); });
    // An ASSERT, because the lines below index the first answer.
    ASSERT_EQ(got.size(), 1u) << c.name;
    EXPECT_FALSE(got[0].first) << c.name;
    EXPECT_EQ(got[0].second, c.expected) << c.name;
  }
  // Reachability is global, so it is set back to online for the tests that follow.
  Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
}

}  // namespace

namespace {

TEST_F(AdsCore, ARequestThatIsReplacedOrComesWhileARewardedAdRunsIsStillAnsweredOnce) {
  std::vector<std::string> calls;
  auto unity = Probe(Type::INTER, Net::UNITY, 1, calls);
  Ads().AddAdsDisplayObj(Type::INTER, unity);
  Ads().AddAdsDisplayObj(Type::REWARDED, Probe(Type::REWARDED, Net::UNITY, 1, calls));
  int first = 0, second = 0;
  Ads().ShowInterstitial(true, [&] { ++first; });
  EXPECT_EQ(first, 0) << "its ad is up";
  // The manager holds one interstitial callback. A new request answers the waiting one before
  // taking its place, so no caller is left without an answer.
  Ads().ShowInterstitial(true, [&] { ++second; });
  EXPECT_EQ(first, 1) << "answered when a later request takes its place";
  Ads().ShowVideoAdsDoneCallback(true, Err::NONE);
  // The completion belongs to the second request only, so the first count must not rise again.
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);

  // Past the availability test, which asks the networks' own objects (none started here).
  std::vector<std::pair<bool, Err>> rewards;
  Ads()._showRewardedVideoAds([&](bool ok, Err e) { rewards.emplace_back(ok, e); });
  ASSERT_TRUE(Ads().Trace().IsShowingRewardAds());
  // Rewarded requests work the other way round: the running one keeps its place and the newcomer
  // is refused with SHOW_FAIL.
  Ads()._showRewardedVideoAds([&](bool ok, Err e) { rewards.emplace_back(ok, e); });
  ASSERT_EQ(rewards.size(), 1u) << "the second, not shown, is answered at once";
  EXPECT_EQ(rewards[0], std::make_pair(false, Err::SHOW_FAIL));
  Ads().ShowVideoAdsDoneCallback(true, Err::NONE);
  ASSERT_EQ(rewards.size(), 2u);
  // The first request is answered by the completion's own true, with no grant recorded. Either a
  // successful completion or a recorded grant is enough.
  EXPECT_EQ(rewards[1], std::make_pair(true, Err::NONE));
}

}  // namespace
