// Every request ends, whatever the server does: a deadline for the whole
// request, a ceiling on the answer's size with its headers, and a stop (a quit
// signal, the run's end) that ends requests in flight at once. The bounds
// asserted on the time taken are loose on purpose: they catch a request that
// hangs, not a slow machine.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "sdk/core/Http.h"
#include "sdk/core/MainThread.h"
#include "support/SlowHttpServer.h"

using namespace strikeline;
using Answer = test::SlowHttpServer::Answer;
using std::chrono::steady_clock;

namespace {

double SecondsSince(steady_clock::time_point start) {
  return std::chrono::duration<double>(steady_clock::now() - start).count();
}

sdk::HttpResult Send(bool post, const std::string& url, const sdk::HttpLimits& limits) {
  return post ? sdk::HttpPost(url, "{}", "application/json", limits) : sdk::HttpGet(url, limits);
}

TEST(HttpLimitsTest, EveryBadServerEndsTheRequestWithinItsLimits) {
  struct Case {
    const char* name;
    Answer answer;
    const char* error;  // what the result's error says
  };
  const Case cases[] = {
      {"headers a byte at a time", Answer::TrickleHeaders, "no complete answer within"},
      {"body a byte at a time", Answer::TrickleBody, "no complete answer within"},
      {"never answers", Answer::Silent, "no complete answer within"},
      {"endless headers", Answer::FloodHeaders, "larger than"},
  };
  sdk::HttpLimits limits;
  limits.connectSeconds = 5;
  limits.readSeconds = 5;  // each byte comes well within it: only the whole request's deadline ends these
  limits.totalSeconds = 1;
  for (const Case& c : cases) {
    for (const bool post : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (post ? ", POST" : ", GET"));
      test::SlowHttpServer server(c.answer, std::chrono::milliseconds(100));
      const auto start = steady_clock::now();
      const sdk::HttpResult r = Send(post, server.Url("/config"), limits);
      EXPECT_LT(SecondsSince(start), 4.0);
      EXPECT_EQ(r.status, 0);
      EXPECT_TRUE(r.body.empty());
      EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }
  }
}

TEST(HttpLimitsTest, StoppingEndsRequestsInFlightAndRefusesNewOnesUntilResumed) {
  test::SlowHttpServer server(Answer::Silent);
  sdk::HttpLimits patient;
  patient.readSeconds = 60;
  patient.totalSeconds = 60;
  for (const bool post : {false, true}) {
    SCOPED_TRACE(post ? "POST" : "GET");
    auto pending = std::async(std::launch::async, [&] { return Send(post, server.Url(), patient); });
    EXPECT_EQ(pending.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    const auto stopped = steady_clock::now();
    sdk::StopHttpRequests();
    const sdk::HttpResult r = pending.get();
    EXPECT_LT(SecondsSince(stopped), 2.0);
    EXPECT_NE(r.error.find("stopped"), std::string::npos) << r.error;
    const int connections = server.Connections();
    EXPECT_NE(Send(post, server.Url(), patient).error.find("stopped"), std::string::npos);
    EXPECT_EQ(server.Connections(), connections);  // refused without connecting
    sdk::ResumeHttpRequests();
    EXPECT_FALSE(sdk::HttpRequestsStopped());
  }
}

TEST(HttpLimitsTest, TheRunsEndWaitsAtMostItsGraceForWorkOnTheNetwork) {
  test::SlowHttpServer server(Answer::TrickleHeaders);
  sdk::HttpLimits patient;
  patient.readSeconds = 60;
  patient.totalSeconds = 60;
  auto error = std::make_shared<std::string>();
  auto run = std::make_unique<Runtime>();
  sdk::MainThread::Get().Run([&, error] { *error = sdk::HttpGet(server.Url(), patient).error; }, [] {});
  run->Step();
  const auto end = steady_clock::now();
  run.reset();
  EXPECT_LT(SecondsSince(end), std::chrono::duration<double>(sdk::MainThread::kNetworkGrace).count() + 2.0);
  EXPECT_NE(error->find("stopped"), std::string::npos) << *error;
  EXPECT_FALSE(sdk::HttpRequestsStopped());  // later runs' requests go out again
}

}  // namespace
