// The analytics catalog as the services receive it (the outboxes), the
// Firebase gate and its deferred queue, the Facebook deferral, purchases and ad events.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "sdk/analytics/Outbox.h"
#include "sdk/firebase/FirebaseApp.h"
#include "sdk/social/Facebook.h"
#include "services/AppsFlyerTracking.h"
#include "services/FBManager.h"
#include "services/FirebaseManager.h"
#include "services/TrackingManager.h"

using namespace strikeline;
using nlohmann::json;

namespace {

// The tests send events through TrackingManager and read what each service's outbox received in
// this run, as parsed JSON lines in sending order. Firebase and Facebook accept events only once
// their start-up is over, so most tests call StartServices first; others send early on purpose to
// see which events are lost, queued or kept. Queues empty at the pace of the physics steps, which
// is what the counter here measures. The start events sent at boot come first in an outbox and
// shift the indexes the tests use.
class StepCounter : public Behaviour {
  STRIKELINE_TYPE(StepCounter)
 public:
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

// Parses the outbox anew at each call, so a result is a snapshot and does not grow with later
// events.
std::vector<json> Sent(const char* service) {
  std::vector<json> out;
  for (const std::string& line : sdk::AnalyticsOutbox::SentThisRun(service)) out.push_back(json::parse(line));
  return out;
}

// Each line needs an "event" key, since operator[] on a const json cannot add a missing one.
std::vector<std::string> Names(const std::vector<json>& lines) {
  std::vector<std::string> out;
  for (const json& j : lines) out.push_back(j["event"]);
  return out;
}

class TrackingTest : public ::testing::Test {
 protected:
  TrackingTest() { RegisterGameTypes(); }

  TrackingManager* tracking() { return TrackingManager::Ins(); }

  // Firebase available and the Facebook SDK up, as after the boot.
  void StartServices() {
    // Both start-ups run side by side during the same frames; neither is complete until the frames
    // below have been stepped.
    FirebaseManager::Ins()->InitializeFirebase();
    tracking()->InitTracking();
    run.StepFrames(sdk::firebase::FirebaseApp::kDependencyCheckFrames + 3);
    // A failed ASSERT returns from this helper only, and the test that called it carries on.
    ASSERT_TRUE(FirebaseManager::Ins()->IsFirebaseAvailable());
    ASSERT_TRUE(sdk::Facebook::IsInitialized());
  }

  // Steps frames until `queued` is empty; each frame sends at most one event
  // per physics step it ran (the start event of Facebook aside).
  void StepWhileQueued(StepCounter* counter, const std::function<size_t()>& queued, const char* service) {
    // Call this before Facebook has sent its start event: that event would be counted here but not
    // in `now`, and the unsigned difference below would wrap round.
    size_t sent = Sent(service).size();
    for (int frame = 0; queued() > 0; ++frame) {
      // Stops the loop when the queue never empties, as with a service that did not start.
      ASSERT_LT(frame, 60);
      // A frame may run no physics step or several, so the limit is the number of steps this frame
      // ran, not one per frame.
      const int steps = counter->steps;
      run.Step();
      size_t now = Sent(service).size();
      for (const json& j : Sent(service))
        if (j["event"] == "Start Game") --now;
      EXPECT_LE(now - sent, static_cast<size_t>(counter->steps - steps)) << "frame " << frame;
      sent = now;
    }
  }

  Runtime run;
};

// Four calls give four Firebase lines but five for the other two services, whose first line is
// their start event. The second argument of a completed level decides its use: the number 2
// becomes the GameAnalytics score, the string "pack_a" becomes Facebook's fb_content_id.
TEST_F(TrackingTest, LevelEventsReachTheThreeServicesUnderTheirCatalogNames) {
  StartServices();
  tracking()->sendTrackingLevelStart(3);
  tracking()->sendTrackingLevelComplete(4, 2);
  tracking()->sendTrackingLevelComplete(5, std::string("pack_a"));
  tracking()->sendTrackingLevelFailed(6);

  const std::vector<json> ga = Sent("gameanalytics");
  ASSERT_EQ(ga.size(), 5u);  // the game's own start first
  EXPECT_EQ(ga[0]["event"], "game");
  EXPECT_EQ(ga[1]["event"], "level_3");
  EXPECT_EQ(ga[1]["kind"], "progression");
  EXPECT_EQ(ga[1]["status"], "Start");
  EXPECT_EQ(ga[1]["params"], json::object());
  EXPECT_EQ(ga[2]["event"], "level_4");
  EXPECT_EQ(ga[2]["status"], "Complete");
  EXPECT_EQ(ga[2]["params"]["score"], 2);
  EXPECT_EQ(ga[3]["status"], "Complete");
  EXPECT_EQ(ga[4]["event"], "level_6");
  EXPECT_EQ(ga[4]["status"], "Fail");

  const std::vector<json> fb = Sent("facebook");
  ASSERT_EQ(fb.size(), 5u);
  EXPECT_EQ(fb[0]["event"], "Start Game");
  EXPECT_EQ(fb[1]["event"], "Level Start");
  EXPECT_EQ(fb[1]["params"], (json{{"level", 3}}));
  EXPECT_FALSE(fb[1].contains("value"));
  EXPECT_EQ(fb[2]["event"], "fb_mobile_level_achieved");
  EXPECT_EQ(fb[2]["params"], (json{{"fb_level", 4}}));
  EXPECT_EQ(fb[3]["params"], (json{{"fb_level", 5}, {"fb_content_id", "pack_a"}}));
  EXPECT_EQ(fb[4]["event"], "Level Fail");

  const std::vector<json> fire = Sent("firebase");
  ASSERT_EQ(fire.size(), 4u);
  EXPECT_EQ(fire[0]["event"], "level_start");
  EXPECT_EQ(fire[0]["params"], (json{{"character", "main"}, {"level", 3}}));
  // Firebase has one name for a completed level, whichever form of the call was used.
  EXPECT_EQ(fire[1]["event"], "level_up");
  EXPECT_EQ(fire[2]["event"], "level_up");
  EXPECT_EQ(fire[3]["event"], "level_end");
  EXPECT_EQ(fire[3]["params"], (json{{"character", "main"}, {"level", 6}}));

  // Every line also lands in the service's file, with its time.
  std::ifstream file(sdk::AnalyticsOutbox::PathOf("firebase"));
  // A failed getline at the end of the file leaves `last` with the final line that was read.
  std::string line, last;
  while (std::getline(file, line)) last = line;
  EXPECT_EQ(json::parse(last), fire.back());
  EXPECT_EQ(fire.back()["t"], "2027-01-01T00:00:00Z");
}

TEST_F(TrackingTest, GenericEventsKeepTheirNameForTwoServicesAndFirebaseGetsItSanitised) {
  StartServices();
  // The boot has already sent events to these two; Firebase has none yet, so its lines are
  // compared from index 0.
  const size_t gaBefore = Sent("gameanalytics").size(), fbBefore = Sent("facebook").size();
  tracking()->sendTracking("Daily Chest", 2);
  tracking()->sendTrackingMapAndRank("Green Hills", 4);
  tracking()->sendTrackingMapAndScore("Green Hills", 120);
  tracking()->sendTracking("Opened Shop");
  tracking()->sendTracking("Bought", std::string("Red Hat"));
  tracking()->sendTrackingCompleteTutorial(1);

  struct Row {
    const char* ga;
    const char* firebase;
    double value;  // < 0: none
  };
  // For Firebase, capitals become small letters and spaces become underscores: "Bought" with "Red
  // Hat" is joined to "Bought_Red Hat" and arrives there as "bought_red_hat". The map events are
  // built in that form from the start, so all services get the same name. A rank goes into the
  // name with value 1, a score is the value itself.
  const Row rows[] = {{"Daily Chest", "daily_chest", 2},           {"map_green_hills_4", "map_green_hills_4", 1},
                      {"map_green_hills", "map_green_hills", 120}, {"Opened Shop", "opened_shop", -1},
                      {"Bought_Red Hat", "bought_red_hat", 1},     {"tutorial_complete_1", "tutorial_complete_1", 1}};
  const std::vector<json> ga = Sent("gameanalytics"), fb = Sent("facebook"), fire = Sent("firebase");
  ASSERT_EQ(ga.size(), gaBefore + std::size(rows));
  ASSERT_EQ(fb.size(), fbBefore + std::size(rows));
  ASSERT_EQ(fire.size(), std::size(rows));
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row& r = rows[i];
    const json& g = ga[gaBefore + i];
    const json& f = fb[fbBefore + i];
    EXPECT_EQ(g["event"], r.ga);
    EXPECT_EQ(g["kind"], "design");
    EXPECT_EQ(f["event"], r.ga);
    EXPECT_EQ(f["params"], json::object());
    EXPECT_EQ(fire[i]["event"], r.firebase);
    // Without a value the field must be missing altogether, not sent as zero.
    if (r.value < 0) {
      EXPECT_EQ(g["params"], json::object()) << r.ga;
      EXPECT_FALSE(f.contains("value")) << r.ga;
      EXPECT_EQ(fire[i]["params"], json::object()) << r.ga;
    } else {
      EXPECT_EQ(g["params"]["value"], r.value) << r.ga;
      EXPECT_EQ(f["value"], r.value) << r.ga;
      EXPECT_EQ(fire[i]["params"], (json{{"value", static_cast<int>(r.value)}})) << r.ga;
    }
  }
}

TEST_F(TrackingTest, CurrencyAndPurchaseEvents) {
  StartServices();
  // Facebook's currency events carry the name of the manager's game object, so it is set here to
  // have a known value to compare.
  tracking()->gameObject().SetName("Tracking");
  tracking()->sendTrackingCurrencyEarn("Cash", 25, "reward", "level_2");
  tracking()->sendTrackingCurrencySpent("Cash", 100, "skin", "Skin_Gold");
  tracking()->sendTrackingPurchased("No Ads", 10.0f, "USD", "noads", "nonconsumable", "GPA.1");
  tracking()->sendTrackingPurchased("Coins", 1.99f, "EUR", "coins_1", "consumable", "GPA.2");

  const std::vector<json> ga = Sent("gameanalytics");
  EXPECT_EQ(ga[1]["event"], "Source:Cash:reward:level_2");
  EXPECT_EQ(ga[1]["kind"], "resource");
  EXPECT_EQ(ga[1]["params"]["amount"], 25);
  EXPECT_EQ(ga[2]["event"], "Sink:Cash:skin:Skin_Gold");
  const std::vector<json> fb = Sent("facebook");
  EXPECT_EQ(fb[1]["event"], "Currency Earned");
  EXPECT_EQ(fb[1]["params"], (json{{"name", "Tracking"}, {"value", 25}}));
  EXPECT_EQ(fb[2]["event"], "Currency Spent");
  const std::vector<json> fire = Sent("firebase");
  EXPECT_EQ(fire[0]["event"], "earn_virtual_currency");
  EXPECT_EQ(fire[0]["params"], (json{{"value", 25}, {"virtual_currency_name", "Cash"}}));
  EXPECT_EQ(fire[1]["event"], "spend_virtual_currency");
  // The product's title, sanitised and put behind "purchased_"; the product id "noads" is not used
  // for it.
  EXPECT_EQ(fire[2]["event"], "purchased_no_ads");

  std::vector<json> af;
  // Keeps only the purchases, whatever else this outbox has received.
  for (const json& j : Sent("appsflyer"))
    if (j["event"] == "af_purchase") af.push_back(j);
  ASSERT_EQ(af.size(), 2u);
  // The revenue is 70 percent of the price: 10 gives 7, and 1.99 gives 1.393. Amounts are sent as
  // strings.
  EXPECT_EQ(af[0]["params"]["af_revenue"], "7");
  EXPECT_EQ(af[0]["params"]["af_price"], "10");
  EXPECT_EQ(af[0]["params"]["af_currency"], "USD");
  EXPECT_EQ(af[0]["params"]["af_content"], "No Ads");
  EXPECT_EQ(af[0]["params"]["af_content_id"], "noads");
  EXPECT_EQ(af[0]["params"]["af_content_type"], "nonconsumable");
  EXPECT_EQ(af[0]["params"]["af_quantity"], "1");
  EXPECT_EQ(af[0]["params"]["af_order_id"], "GPA.1");
  // Compared as a number with a tolerance, because the price starts as a float and its product may
  // not print as exactly 1.393.
  EXPECT_NEAR(std::stod(af[1]["params"]["af_revenue"].get<std::string>()), 1.393, 1e-6);
  EXPECT_EQ(af[1]["params"]["af_price"], "1.99");
}

TEST_F(TrackingTest, AdEventsCarryTheRewardedNetworkAndAnEmptyPlacement) {
  StartServices();
  // Sent before a network is set, so its ad_sdk is empty; the rewarded ad after SetCurrentAdSdk
  // carries "ADMOB".
  tracking()->sendTrackingAdsInter();
  tracking()->SetCurrentAdSdk("ADMOB");
  tracking()->sendTrackingAdsRewarded();
  tracking()->sendTrackingAdsBanner();

  const std::vector<json> fb = Sent("facebook");
  EXPECT_EQ(fb[1]["event"], "ad_shown_interstitial");
  EXPECT_EQ(fb[1]["params"], (json{{"ad_sdk", ""}, {"placement", ""}}));
  EXPECT_EQ(fb[2]["event"], "rewarded_reward");
  EXPECT_EQ(fb[2]["params"], (json{{"ad_sdk", "ADMOB"}, {"placement", ""}}));
  EXPECT_EQ(fb[3]["event"], "banner_shown");
  const std::vector<json> ga = Sent("gameanalytics");
  EXPECT_EQ(ga[1]["kind"], "ad");
  EXPECT_EQ(ga[1]["event"], "Show");
  EXPECT_EQ(ga[1]["params"]["ad_type"], "Interstitial");
  EXPECT_EQ(ga[2]["event"], "RewardReceived");
  EXPECT_EQ(ga[2]["params"]["ad_sdk_name"], "ADMOB");
  EXPECT_EQ(Names(Sent("firebase")),
            (std::vector<std::string>{"ad_shown_interstitial", "rewarded_reward", "banner_shown"}));
  // Three ads but two lines: AppsFlyer gets a view for the interstitial and the banner, none for
  // the rewarded ad.
  std::vector<std::string> views;
  for (const json& j : Sent("appsflyer")) views.push_back(j["params"]["af_adrev_ad_type"]);
  EXPECT_EQ(views, (std::vector<std::string>{"interstitial", "banner"}));
}

TEST_F(TrackingTest, AFirebaseEventBeforeTheDependencyCheckIsLostAndDeferredOnesGoOnePerStep) {
  auto* counter = GameObject::Create("Counter")->AddComponent<StepCounter>();
  FirebaseManager::Ins()->InitializeFirebase();
  tracking()->InitTracking();
  // Sent directly, not through the queue, so it is gone: the queue below holds three events and
  // this name never arrives.
  tracking()->sendTrackingFirebase("Too Early");
  for (const char* name : {"first", "second", "third"})
    tracking()->AddScheduledTracking({TrackingManager::TRACKING_TYPE::FIREBASE, name, "v", {}});
  // Two frames are not enough for the dependency check to finish.
  run.StepFrames(2);
  EXPECT_TRUE(Sent("firebase").empty()) << "nothing goes before Firebase is available";
  EXPECT_EQ(tracking()->scheduledTracking->size(), 3u);

  // Only the queue's length is watched; the helper checks that no frame sent more events than it
  // ran physics steps.
  StepWhileQueued(
      counter, [this] { return tracking()->scheduledTracking->size(); }, "firebase");
  const std::vector<json> fire = Sent("firebase");
  EXPECT_EQ(Names(fire), (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_EQ(fire[0]["params"], (json{{"value", "v"}}));

  // An oldest event of another kind holds up those behind it.
  tracking()->AddScheduledTracking({TrackingManager::TRACKING_TYPE::NORMAL, "other", "", {}});
  tracking()->AddScheduledTracking({TrackingManager::TRACKING_TYPE::FIREBASE, "behind", "", {}});
  run.StepFrames(10);
  EXPECT_EQ(Sent("firebase").size(), 3u);
  EXPECT_EQ(tracking()->scheduledTracking->size(), 2u);
}

TEST_F(TrackingTest, WithoutFirebaseEveryFirebaseEventIsDroppedAndTheFailureLogged) {
  // Has to be set before InitializeFirebase starts the check that returns it.
  sdk::firebase::FirebaseApp::SetDependencyCheckResult(sdk::firebase::DependencyStatus::UnavailableDisabled);
  LogCapture log;
  FirebaseManager::Ins()->InitializeFirebase();
  run.StepFrames(10);
  EXPECT_TRUE(log.Contains("Could not resolve all Firebase dependencies: UnavailableDisabled", LogLevel::Error));
  EXPECT_FALSE(FirebaseManager::Ins()->hasInitFireBase);
  tracking()->sendTrackingLevelStart(1);
  tracking()->sendTracking("x", 1);
  EXPECT_TRUE(Sent("firebase").empty());
  // Just the two events above: InitTracking was not called, so no game start comes before them.
  EXPECT_EQ(Sent("gameanalytics").size(), 2u);
}

TEST_F(TrackingTest, FacebookEventsBeforeInitialisationGoOutInOrderOnePerStepAfterIt) {
  auto* counter = GameObject::Create("Counter")->AddComponent<StepCounter>();
  for (int level = 1; level <= 4; ++level) tracking()->sendTrackingLevelStart(level);
  tracking()->sendTracking("Daily Chest", 2);
  EXPECT_TRUE(Sent("facebook").empty());
  // Four level starts and the chest; unlike early Firebase events, these wait.
  EXPECT_EQ(FBManager::Ins()->scheduledTracking.size(), 5u) << "the SDK answers its start a few frames later";
  StepWhileQueued(
      counter, [] { return FBManager::Ins()->scheduledTracking.size(); }, "facebook");
  const std::vector<json> fb = Sent("facebook");
  EXPECT_EQ(Names(fb), (std::vector<std::string>{"Start Game", "Level Start", "Level Start", "Level Start",
                                                 "Level Start", "Daily Chest"}));
  // "Start Game" takes index 0, so the event of level 1 is at index 1 and the level serves as the
  // index.
  for (int level = 1; level <= 4; ++level) EXPECT_EQ(fb[level]["params"]["level"], level);
  EXPECT_EQ(fb[5]["value"], 2);
}

TEST_F(TrackingTest, AFailedFacebookStartKeepsTheEventsQueuedAndQuitReportsTheEnd) {
  // Set before InitTracking, so the SDK's start meets the failure.
  ASSERT_TRUE(sdk::Facebook::SetFixtures(R"({"initSucceeds": false})"));
  LogCapture log;
  tracking()->InitTracking();
  tracking()->sendTracking("kept");
  run.StepFrames(20);
  EXPECT_TRUE(log.Contains("Failed to Initialize the Facebook SDK"));
  // Twenty frames later the event is neither sent nor dropped.
  EXPECT_EQ(FBManager::Ins()->scheduledTracking.size(), 1u);
  run.Quit();
  const std::vector<json> ga = Sent("gameanalytics");
  // GameAnalytics does not depend on the Facebook SDK and still reports the end.
  EXPECT_EQ(ga.back()["event"], "Game End");
  EXPECT_EQ(ga.back()["status"], "Complete");
  EXPECT_TRUE(Sent("facebook").empty()) << "no end event without the SDK";
}

TEST_F(TrackingTest, QuitAfterTheFacebookStartSendsEndGame) {
  tracking()->InitTracking();
  // Enough frames for the SDK to come up; without them the quit would send no end event, as in the
  // test before.
  run.StepFrames(5);
  run.Quit();
  EXPECT_EQ(Sent("facebook").back()["event"], "End Game");
}

TEST_F(TrackingTest, FirebaseStartUpSetsTheAnalyticsSettings) {
  // Created ahead of StartServices, or the start-up lines would be missed.
  LogCapture log;
  StartServices();
  EXPECT_TRUE(log.Contains("ZORVA - FIREBASE INIT"));
  EXPECT_TRUE(log.Contains("Enabling data collection."));
  EXPECT_TRUE(sdk::firebase::FirebaseAnalytics::AnalyticsCollectionEnabled());
  EXPECT_EQ(sdk::firebase::FirebaseAnalytics::UserProperty("store"), "gplay");
  EXPECT_EQ(sdk::firebase::FirebaseAnalytics::SessionTimeoutSeconds(), 1800);
  // The list form carries the device's identifier.
  FirebaseManager::Ins()->sendTrackingFirebase("With List", std::vector<FirebaseManager::Parameter>{{"a", 1}});
  const json last = Sent("firebase").back();
  EXPECT_EQ(last["event"], "with_list");
  EXPECT_EQ(last["params"]["a"], 1);
  EXPECT_EQ(last["params"]["session_id"].get<std::string>().size(), 32u);
}

TEST_F(TrackingTest, StorePurchasesOfTheConsumableAreValidatedAndEveryOneIsAnsweredComplete) {
  AppsFlyerTracking* af = AppsFlyerTracking::Ins();
  // The key must be there before the first frame, in which the SDK is started.
  af->AF_GOOGLE_KEY = "key";
  run.Step();  // its first frame starts the SDK
  tracking()->InitTracking();
  // One start from that first frame and a second from InitTracking.
  EXPECT_EQ(sdk::AppsFlyer::InitCount(), 2);
  // A null `logged` means that no validation line is expected for this product.
  struct Case {
    const char* product;
    const char* receipt;
    const char* logged;
  };
  // The Payload is JSON inside a JSON string, hence the escaped quotes: the receipt is parsed
  // first, then its Payload, to reach the signature. The third receipt fails at the first of these
  // and is logged as not validated.
  const Case cases[] = {
      {"com.test.cons", R"({"TransactionID": "T1", "Payload": "{\"json\": \"{}\", \"signature\": \"sig\"}"})",
       "didFinishValidateReceipt"},
      {"com.test.other", R"({"TransactionID": "T2", "Payload": "{}"})", nullptr},
      {"com.test.cons", "not json", "not validated"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    sdk::PurchaseEventArgs e;
    e.purchasedProduct.definition.id = c.product;
    e.purchasedProduct.metadata = {0.99, "USD"};
    e.purchasedProduct.receipt = c.receipt;
    // Complete is the answer even for the unreadable receipt and for the product that is not
    // validated.
    EXPECT_EQ(af->ProcessPurchase(e), sdk::PurchaseProcessingResult::Complete) << c.product << " " << c.receipt;
    EXPECT_TRUE(log.Contains("ZORVA - AFTracking ProcessPurchase"));
    bool validated = false;
    // The test for null comes first, because find must not be given a null pointer.
    for (const LogLine& l : log.lines()) validated |= c.logged && l.text.find(c.logged) != std::string::npos;
    EXPECT_EQ(validated, c.logged != nullptr) << c.receipt;
  }
}

}  // namespace
