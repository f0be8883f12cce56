// Remote values from the built-in defaults, from a stored fetch and after a
// fetch from a local server; answers that are refused; the version check;
// reachability with and without a probe; the store link.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "GameTypes.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/util/TempFolder.h"
#include "sdk/core/MainThread.h"
#include "sdk/core/ServiceSettings.h"
#include "services/InternetConntectionWatcher.h"
#include "services/RatingManager.h"
#include "services/RemoteConfigManager.h"
#include "support/LocalHttpServer.h"

using namespace strikeline;

namespace {

// The tests drive the remote configuration and the reachability watcher against a local HTTP
// server, or against a local port where nobody answers. Requests are answered from another thread,
// so a test starts one and then steps frames in real time until the result has come back to the
// main thread. Age of the stored fetch is a matter of the virtual clock instead: starting a new
// run at a later time on the same data folder makes the cache expire without waiting. This
// constant is the answer that makes the version check fail.
constexpr const char* kForced = R"({"force_update": "true", "latest_version": "9.9.9"})";

// The fetch limits, both URLs, the reachability and the data folder are static and outlive the
// Runtime. The destructor sets them again so that one test's server or limits do not reach the
// next.
class RemoteConfigTest : public ::testing::Test {
 protected:
  RemoteConfigTest() : previous_(Paths::dataDirOverride()) {
    Paths::SetDataDir(data_.path());
    Prefs::Reload();
    RegisterGameTypes();
    sdk::HttpLimits quick;
    // Short enough that the slow server, which waits 1.5 seconds, runs into the limits without
    // holding up the suite.
    quick.readSeconds = 0.5;
    quick.totalSeconds = 1;
    sdk::firebase::FirebaseRemoteConfig::SetFetchLimits(quick);
    NewRun();
  }
  ~RemoteConfigTest() override {
    // Ends the run before the settings it works with are changed under it.
    run_.reset();
    sdk::firebase::FirebaseRemoteConfig::SetFetchLimits({});
    sdk::ServiceSettings::OverrideRemoteConfigUrl(std::nullopt);
    // The test's own server is gone by now, so the probe goes back to a local port that does not
    // answer.
    sdk::ServiceSettings::OverrideProbeUrl("http://127.0.0.1:9/");
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    if (previous_) Paths::SetDataDir(*previous_);
    Prefs::Reload();
  }

  // Starts a run over the same data folder, so stored values and the last fetch carry over. Only
  // the clock differs: a start 11 hours later makes the stored fetch 11 hours old.
  void NewRun(WallTime start = WallTime(std::chrono::seconds(1798761600))) {
    run_.reset();
    run_ = std::make_unique<Runtime>();
    run_->wallClock.UseVirtualClock(start);
  }

  // Frames until `done`, in real time (the answer comes from another thread).
  bool StepUntil(const std::function<bool()>& done, double seconds = 5) {
    // Measured on the steady clock, because the run's wall clock is virtual and says nothing about
    // how long the server has had. The condition is tested before the deadline, and if it already
    // holds no frame is run.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      run_->Step();
      // Gives the worker and server threads time to get on, instead of spinning through frames.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // The start-up of the remote configuration, as once Firebase is available.
  void Fetch() {
    RemoteConfigManager* remote = RemoteConfigManager::Ins();
    remote->InitializeFirebase();
    auto task = remote->FetchDataAsync();
    // A failure here leaves only this helper; the calling test goes on to its own checks.
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
    // One frame more after the task has completed, before callers look at the log and the stored
    // values.
    run_->Step();
  }

  TempFolder data_;
  std::optional<std::filesystem::path> previous_;
  std::unique_ptr<Runtime> run_;
};

// Nothing is stored and no server is set, so the values come from the defaults: "false" and an
// empty version. The version check still runs after the failed fetch, and an empty latest version
// does not count as a forced update.
TEST_F(RemoteConfigTest, FirstRunWithoutNetworkUsesTheBuiltInDefaults) {
  LogCapture log;
  Fetch();
  RemoteConfigManager* remote = RemoteConfigManager::Ins();
  EXPECT_EQ(remote->GetFirebaseConfig("force_update"), "false");
  EXPECT_EQ(remote->GetFirebaseConfig("latest_version"), "");
  EXPECT_TRUE(log.Contains("ZORVA FIREBASE REMOTE GetFirebaseConfig from Default force_update|false"));
  EXPECT_TRUE(log.Contains("ZORVA FIREBASE REMOTE Fetch encountered an error."));
  EXPECT_TRUE(log.Contains("ZORVA - FIREBASE REMOTE ValidateForceUpdate " + Application::version() + "|false|"));
  EXPECT_FALSE(log.Contains("ZORVA - ValidateForceUpdate FAILED"));
  EXPECT_FALSE(remote->isFirebaseFetched);
}

TEST_F(RemoteConfigTest, AFetchedValueIsStoredCachedForTwelveHoursAndKeptWhenTheNetworkFails) {
  // The handler holds this by reference, so assigning it later changes what the server sends. That
  // is done between fetches, when no request is being answered.
  std::string answer = kForced;
  test::LocalHttpServer server(
      [&](const httplib::Request&, httplib::Response& res) { res.set_content(answer, "application/json"); });
  sdk::ServiceSettings::OverrideRemoteConfigUrl(server.Url("/config.json"));
  {
    LogCapture log;
    Fetch();
    EXPECT_TRUE(log.Contains("ZORVA FIREBASE REMOTE Fetch completed successfully!"));
    EXPECT_TRUE(log.Contains("ZORVA - FIREBASE REMOTE SetFirebaseConfigToLocal latest_version = 9.9.9"));
    EXPECT_TRUE(log.Contains("ZORVA - ValidateForceUpdate FAILED"));
    EXPECT_TRUE(RemoteConfigManager::Ins()->isFirebaseFetched);
    EXPECT_EQ(server.Requests(), 1);
  }
  // The next start within 12 hours: answered from the cache, read from the stored values.
  NewRun(WallTime(std::chrono::seconds(1798761600)) + std::chrono::hours(11));
  {
    LogCapture log;
    Fetch();
    // Eleven hours is inside the twelve-hour cache, so the count stays at the one request of the
    // first run.
    EXPECT_EQ(server.Requests(), 1) << "no request inside the cache time";

    EXPECT_TRUE(log.Contains("ZORVA FIREBASE REMOTE GetFirebaseConfig from Local force_update|true"));
    EXPECT_EQ(RemoteConfigManager::Ins()->GetFirebaseConfig("latest_version"), "9.9.9");
  }
  // Later, the same version as the running one: fetched again, no failed check.
  answer = std::string(R"({"force_update": "true", "latest_version": ")") + Application::version() + "\"}";
  // Thirteen hours after the first fetch the cache has run out, so this start makes the second
  // request.
  NewRun(WallTime(std::chrono::seconds(1798761600)) + std::chrono::hours(13));
  {
    LogCapture log;
    Fetch();
    EXPECT_EQ(server.Requests(), 2);
    EXPECT_FALSE(log.Contains("ZORVA - ValidateForceUpdate FAILED"));
  }
  // No network a day later: the stored values stay.
  sdk::ServiceSettings::OverrideRemoteConfigUrl("http://127.0.0.1:9/config.json");
  // The last successful fetch was at hour 13 and is now 27 hours old, so the cache cannot answer
  // and the request really fails.
  NewRun(WallTime(std::chrono::seconds(1798761600)) + std::chrono::hours(40));
  Fetch();
  EXPECT_EQ(RemoteConfigManager::Ins()->GetFirebaseConfig("latest_version"), Application::version());
  EXPECT_EQ(RemoteConfigManager::Ins()->GetFirebaseConfig("force_update"), "true");
}

// Each case gets its own server and run, while the two stored values set at the top are shared by
// all cases. A refused answer must therefore leave them as they were, or the following cases fail
// as well.
TEST_F(RemoteConfigTest, MalformedOrHostileAnswersAreRefusedWithOneLineAndTheStoredValuesStay) {
  Prefs::SetString("force_update", "false");
  Prefs::SetString("latest_version", "1.0");
  struct Case {
    const char* name;
    std::function<void(httplib::Response&)> answer;
  };
  const Case cases[] = {
      {"bad JSON", [](httplib::Response& r) { r.set_content("{\"force_update\": tru", "application/json"); }},
      {"not an object", [](httplib::Response& r) { r.set_content("[\"true\"]", "application/json"); }},
      {"wrong types",
       [](httplib::Response& r) {
         // Valid JSON, but a boolean and a number where strings are expected.
         r.set_content(R"({"force_update": true, "latest_version": 2})", "application/json");
       }},
      {"huge body",
       [](httplib::Response& r) {
         // 200 * 1024 is 204,800 digits: well-formed, and refused for its size alone.
         r.set_content("{\"latest_version\": \"" + std::string(200 * 1024, '9') + "\"}", "application/json");
       }},
      {"server error", [](httplib::Response& r) { r.status = 500; }},
      {"slow server",
       [](httplib::Response& r) {
         // Longer than both limits set in the fixture, 0.5 seconds for a read and 1 second in
         // total.
         std::this_thread::sleep_for(std::chrono::milliseconds(1500));
         r.set_content(kForced, "application/json");
       }},
  };
  for (const Case& c : cases) {
    test::LocalHttpServer server([&](const httplib::Request&, httplib::Response& res) { c.answer(res); });
    sdk::ServiceSettings::OverrideRemoteConfigUrl(server.Url());
    NewRun();
    LogCapture log;
    Fetch();
    // Exactly one, so a refused answer is neither silent nor reported twice.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << c.name;
    EXPECT_TRUE(log.Contains("ZORVA FIREBASE REMOTE Fetch encountered an error.")) << c.name;
    EXPECT_EQ(Prefs::GetString("force_update"), "false") << c.name;
    EXPECT_EQ(Prefs::GetString("latest_version"), "1.0") << c.name;
    EXPECT_FALSE(log.Contains("ZORVA - ValidateForceUpdate FAILED")) << c.name;
  }
}

TEST_F(RemoteConfigTest, GetDataByKeyReadsTheFetchedValueByType) {
  test::LocalHttpServer server([](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"force_update": "true", "latest_version": "12", "ratio": "0.25"})", "application/json");
  });
  sdk::ServiceSettings::OverrideRemoteConfigUrl(server.Url());
  Fetch();
  RemoteConfigManager* remote = RemoteConfigManager::Ins();
  // std::get throws when the variant holds another type, so each line checks the type chosen as
  // well as the value. "long" gives an int64_t, while "int" is answered with the plain string
  // "12". A missing key gives an empty string.
  EXPECT_EQ(std::get<int64_t>(remote->GetDataByKey("latest_version", "long")), 12);
  EXPECT_EQ(std::get<double>(remote->GetDataByKey("ratio", "double")), 0.25);
  EXPECT_EQ(std::get<bool>(remote->GetDataByKey("force_update", "bool")), true);
  EXPECT_EQ(std::get<std::string>(remote->GetDataByKey("latest_version", "int")), "12");
  EXPECT_EQ(std::get<std::string>(remote->GetDataByKey("missing", "string")), "");
}

TEST_F(RemoteConfigTest, ReachabilityWithoutAProbeAndWithOne) {
  InternetConntectionWatcher* watcher = InternetConntectionWatcher::Ins();
  // The watcher's first check has to be over before the test starts its own, or its result could
  // mix with theirs.
  ASSERT_TRUE(StepUntil([&] { return watcher->HasCheckNetworkDone(); }));
  EXPECT_FALSE(watcher->HasInternet()) << "the probe's address does not answer";

  // On a network without internet: the quick answer says yes, a probe says no.
  std::optional<bool> quick, probed;
  watcher->CheckInternetImmediatelyNoPing([&](bool on) { quick = on; });
  EXPECT_EQ(quick, true) << "answered before returning";
  watcher->CheckInternetImmediately([&](bool on) { probed = on; });
  EXPECT_FALSE(watcher->HasInternet()) << "false while a probe is under way";
  ASSERT_TRUE(StepUntil([&] { return probed.has_value(); }));
  EXPECT_EQ(probed, false);

  // An error status (a proxy or portal that cannot go further) is no internet; a 2xx is.
  std::atomic<int> status{503};
  test::LocalHttpServer server([&](const httplib::Request&, httplib::Response& res) { res.status = status; });
  sdk::ServiceSettings::OverrideProbeUrl(server.Url("/generate_204"));
  // The order counts: 204 comes last, so HasInternet is true after the loop.
  for (const int answer : {503, 204}) {
    status = answer;
    // Without the reset the wait would end at once on the previous answer.
    probed.reset();
    watcher->CheckInternetImmediately([&](bool on) { probed = on; });
    ASSERT_TRUE(StepUntil([&] { return probed.has_value(); }));
    EXPECT_EQ(probed, answer == 204) << "HTTP " << answer;
  }
  EXPECT_TRUE(watcher->HasInternet());

  Application::SetInternetReachability(NetworkReachability::NotReachable);
  watcher->CheckInternetImmediatelyNoPing([&](bool on) { quick = on; });
  EXPECT_EQ(quick, false);
  // Both probes above have reached this server, so the unreachable case is judged by the count not
  // growing.
  const int before = server.Requests();
  probed.reset();
  watcher->CheckInternetImmediately([&](bool on) { probed = on; });
  ASSERT_TRUE(StepUntil([&] { return probed.has_value(); }));
  EXPECT_EQ(probed, false);
  EXPECT_EQ(server.Requests(), before) << "no request without reachability";
}

// As in the browser build, which has no threads: the requests run inline, at once,
// and their answers still come at a later frame.
TEST_F(RemoteConfigTest, WithTheWorkRunInlineAFetchAndAProbeAnswerAsOnAWorker) {
  sdk::MainThread::Get().RunWorkInline(true);
  test::LocalHttpServer server([](const httplib::Request& req, httplib::Response& res) {
    // One server plays both parts and tells the probe from the fetch by its path.
    if (req.path == "/generate_204") {
      res.status = 204;
    } else {
      res.set_content(kForced, "application/json");
    }
  });
  sdk::ServiceSettings::OverrideRemoteConfigUrl(server.Url("/config.json"));
  LogCapture log;
  Fetch();
  EXPECT_TRUE(log.Contains("ZORVA FIREBASE REMOTE Fetch completed successfully!"));
  EXPECT_EQ(RemoteConfigManager::Ins()->GetFirebaseConfig("latest_version"), "9.9.9");

  InternetConntectionWatcher* watcher = InternetConntectionWatcher::Ins();
  std::optional<bool> probed;
  watcher->CheckInternetImmediately([&](bool on) { probed = on; });
  // The request has already run inside the call, yet the callback waits, so callers see the same
  // order as with a worker.
  EXPECT_FALSE(probed.has_value()) << "the answer waits for a frame";
  ASSERT_TRUE(StepUntil([&] { return probed.has_value(); }));
  EXPECT_EQ(probed, false) << "the probe's closed port";
  sdk::ServiceSettings::OverrideProbeUrl(server.Url("/generate_204"));
  probed.reset();
  watcher->CheckInternetImmediately([&](bool on) { probed = on; });
  ASSERT_TRUE(StepUntil([&] { return probed.has_value(); }));
  EXPECT_EQ(probed, true);
}

// The link is built from the application's identifier and the first argument has no part in it. No
// frame is stepped, so the callback has to run before showRating returns.
TEST_F(RemoteConfigTest, TheRatingOpensTheStorePageThenCallsBack) {
  bool called = false;
  RatingManager::Ins()->showRating("ignored", [&] { called = true; });
  EXPECT_EQ(Application::openedURLs().back(), "market://details?id=" + Application::identifier());
  EXPECT_TRUE(called);
}

}  // namespace
