// The outbox uploader against a local server: batches, what is accepted
// leaves the outbox, what is not stays and is retried after a growing pause;
// every line carries its own id, the same on every try, and a rewrite killed
// midway leaves no temporary file for good.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/util/AtomicFile.h"
#include "engine/util/TempFolder.h"
#include "sdk/analytics/Outbox.h"
#include "sdk/analytics/Uploader.h"
#include "support/LocalHttpServer.h"

using namespace strikeline;
using nlohmann::json;

namespace {

// Gives each test its own data folder and a Runtime, with the outbox files placed below that
// folder. Tests either step frames until the uploader has finished a round or call UploadBatch
// directly.
class UploaderTest : public ::testing::Test {
 protected:
  // The member initialiser runs before the body, so the old override is saved before SetDataDir
  // replaces it.
  UploaderTest() : previous_(Paths::dataDirOverride()) { Paths::SetDataDir(data_.path()); }
  ~UploaderTest() override {
    // The run ends first, while the data folder is still the temporary one and still exists.
    run_.reset();
    if (previous_) Paths::SetDataDir(*previous_);
  }

  size_t OutboxLines(const char* service) {
    const auto text = ReadFile(sdk::AnalyticsOutbox::PathOf(service));
    // Counts line ends, so a last line without one is not included; a file that cannot be read
    // counts as empty.
    return text ? static_cast<size_t>(std::count(text->begin(), text->end(), '\n')) : 0;
  }
  // Frames until `done`, in real time (posts run on a worker thread).
  bool StepUntil(const std::function<bool()>& done) {
    // The limit makes a round that never comes fail the test instead of hanging it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      run_->Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  TempFolder data_;
  std::optional<std::filesystem::path> previous_;
  std::unique_ptr<Runtime> run_ = std::make_unique<Runtime>();
};

TEST_F(UploaderTest, AcceptedLinesLeaveTheOutboxTheRestIsRetriedWithBackoff) {
  // Guards bodies, status and answer, which the server's handler uses on another thread while the
  // test reads and changes them.
  std::mutex lock;
  std::vector<json> bodies;
  int status = 500;
  std::string answer;
  test::LocalHttpServer server([&](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard g(lock);
    bodies.push_back(json::parse(req.body));
    res.status = status;
    // Only facebook's reply can carry an accepted count; firebase is answered by the status alone.
    if (bodies.back()["service"] == "facebook") res.set_content(answer, "application/json");
  });
  for (int i = 0; i < 3; ++i) sdk::AnalyticsOutbox::Append("facebook", "e" + std::to_string(i), {{"n", int64_t{i}}});
  sdk::AnalyticsOutbox::Append("firebase", "level_start", {});

  sdk::AnalyticsUploader& up = sdk::AnalyticsUploader::Get();
  up.Start(server.Url("/collect"));
  // The endpoint fails: nothing leaves, the next round waits 5 s, then 10 s.
  ASSERT_TRUE(StepUntil([&] { return up.Rounds() == 1; }));
  EXPECT_EQ(OutboxLines("facebook"), 3u);
  EXPECT_EQ(up.Backoff(), std::chrono::seconds(5));
  // Taken now because the second round sets a new time.
  const WallTime firstRetry = up.NextRound();
  run_->StepFrames(60);
  EXPECT_EQ(up.Rounds(), 1) << "no new round before the pause is over";
  ASSERT_TRUE(StepUntil([&] { return up.Rounds() == 2; }));
  EXPECT_GE(Clock::UtcNow(), firstRetry);
  EXPECT_EQ(up.Backoff(), std::chrono::seconds(10));

  // It takes the first two facebook lines only, then everything.
  {
    std::lock_guard g(lock);
    status = 200;
    answer = R"({"accepted": 2})";
  }
  ASSERT_TRUE(StepUntil([&] { return up.Rounds() == 3; }));
  // Two of the three lines were accepted, so one remains. Firebase got status 200 with no count,
  // which accepts its whole batch.
  EXPECT_EQ(OutboxLines("facebook"), 1u);
  EXPECT_EQ(OutboxLines("firebase"), 0u);
  // A round that was taken only in part still ends the backoff.
  EXPECT_EQ(up.Backoff(), std::chrono::seconds(0));
  {
    std::lock_guard g(lock);
    // Facebook is posted before firebase within a round, so its body is the last but one. It still
    // holds all three events because the failed rounds removed nothing.
    const json& fb = bodies[bodies.size() - 2];
    EXPECT_EQ(fb["service"], "facebook");
    ASSERT_EQ(fb["events"].size(), 3u);
    EXPECT_EQ(fb["events"][0]["event"], "e0");
    EXPECT_EQ(fb["events"][2]["params"]["n"], 2);
    // Without a count, status 200 now accepts whatever facebook is sent.
    answer.clear();
  }
  sdk::AnalyticsOutbox::Append("facebook", "late", {});
  run_->wallClock.Advance(31);  // past the quiet pause
  ASSERT_TRUE(StepUntil([&] { return up.Rounds() == 4; }));
  EXPECT_EQ(OutboxLines("facebook"), 0u);
  std::lock_guard g(lock);
  EXPECT_EQ(bodies.back()["service"], "facebook") << "an empty outbox posts nothing";
  // The line left over comes before the newer one: accepted lines leave from the front and
  // appended ones join at the end.
  EXPECT_EQ(bodies.back()["events"][0]["event"], "e2");
  EXPECT_EQ(bodies.back()["events"][1]["event"], "late");
}

TEST_F(UploaderTest, AnAnswerClaimingMoreThanWasSentAcceptsNothing) {
  test::LocalHttpServer server([](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"accepted": 99})", "application/json");
  });
  sdk::AnalyticsOutbox::Append("appsflyer", "af_ad_view", {});
  // Called directly, so it posts and returns its report without any frames or backoff.
  const sdk::UploadReport r = sdk::AnalyticsUploader::UploadBatch(server.Url(), "appsflyer");
  EXPECT_EQ(r.sent, 1u);
  // The count is not cut down to the one line sent: 99 makes the whole answer invalid, and the
  // line stays for another try.
  EXPECT_EQ(r.accepted, 0u);
  EXPECT_FALSE(r.error.empty());
  EXPECT_EQ(OutboxLines("appsflyer"), 1u);
}

TEST_F(UploaderTest, EveryLineCarriesItsOwnIdARetrySendsTheSameAndDeadRewritesAreRemoved) {
  // A rewrite of a process that died midway, and one of this (live) process.
  const pid_t dead = fork();
  // _exit skips the exit handlers and stream flushing inherited from the parent. Once the parent
  // has waited for the child, its process id no longer belongs to a running process.
  if (dead == 0) _exit(0);
  ::waitpid(dead, nullptr, 0);
  const std::filesystem::path folder = sdk::AnalyticsOutbox::PathOf("facebook").parent_path();
  std::filesystem::create_directories(folder);
  // The process id in the name is what tells a dead writer's file from a live one's.
  const std::filesystem::path stale = folder / ("facebook.jsonl.tmp-" + std::to_string(dead) + "-1");
  const std::filesystem::path live = folder / ("facebook.jsonl.tmp-" + std::to_string(::getpid()) + "-9");
  std::ofstream(stale) << "half a batch";
  std::ofstream(live) << "being written";

  std::mutex lock;
  std::vector<json> bodies;
  int status = 500;
  test::LocalHttpServer server([&](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard g(lock);
    bodies.push_back(json::parse(req.body));
    res.status = status;
  });
  sdk::AnalyticsUploader::Get().Start(server.Url());
  // Checked with no frame in between, so the removal has to happen inside Start.
  EXPECT_FALSE(std::filesystem::exists(stale)) << "a dead writer's temporary goes when uploads start";
  EXPECT_TRUE(std::filesystem::exists(live)) << "a live writer's stays";
  sdk::AnalyticsUploader::Get().Start("");

  // Same name and no parameters, so only the id can tell these lines apart.
  for (int i = 0; i < 3; ++i) sdk::AnalyticsOutbox::Append("facebook", "same", {});
  // The server still answers 500, so all three lines stay for the second try.
  EXPECT_EQ(sdk::AnalyticsUploader::UploadBatch(server.Url(), "facebook").accepted, 0u);
  {
    std::lock_guard g(lock);
    status = 200;
  }
  EXPECT_EQ(sdk::AnalyticsUploader::UploadBatch(server.Url(), "facebook").accepted, 3u);
  std::lock_guard g(lock);
  ASSERT_EQ(bodies.size(), 2u);
  std::set<std::string> ids;
  for (size_t i = 0; i < 3; ++i) {
    const json& first = bodies[0]["events"][i];
    // Asserted first because reading a missing or non-string id below would not give a usable
    // comparison.
    ASSERT_TRUE(first.contains("id") && first["id"].is_string()) << first.dump();
    EXPECT_EQ(bodies[1]["events"][i]["id"], first["id"]) << "a line keeps its id from one try to the next";
    ids.insert(first["id"].get<std::string>());
  }
  // A set keeps equal ids once, so a repeated id would make it smaller than three.
  EXPECT_EQ(ids.size(), 3u) << "three equal events, three ids";
}

}  // namespace
