// Push messages: the topic, the permission, the token handed to AppsFlyer
// (never logged), received messages, and failed tasks as they are logged.
#include <gtest/gtest.h>

#include "GameTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "sdk/analytics/AppsFlyer.h"
#include "sdk/firebase/FirebaseMessaging.h"
#include "services/FirebaseManager.h"

using namespace strikeline;
namespace fb = sdk::firebase;

namespace {

// Two tests run FirebaseManager's start-up on a real Runtime, frame by frame, and then read what
// it left behind: the captured log and the static state of the messaging and AppsFlyer SDKs. The
// failures to inject and the LogCapture must both be in place before InitializeFirebase, since the
// tasks they observe are started from there.
class FirebaseMessagingTest : public ::testing::Test {
 protected:
  FirebaseMessagingTest() { RegisterGameTypes(); }
  Runtime run;
};

TEST_F(FirebaseMessagingTest, StartUpSubscribesAsksPermissionAndPassesTheTokenOn) {
  LogCapture log;
  FirebaseManager::Ins()->InitializeFirebase();
  // The dependency check takes kDependencyCheckFrames; the six frames after it leave room for the
  // tasks that wait for it.
  run.StepFrames(fb::FirebaseApp::kDependencyCheckFrames + 6);
  EXPECT_EQ(fb::FirebaseMessaging::Topics(), std::vector<std::string>{"Generic"});
  EXPECT_TRUE(log.Contains("Firebase Messaging Initialized"));
  EXPECT_TRUE(log.Contains("SubscribeAsync completed"));
  EXPECT_TRUE(log.Contains("RequestPermissionAsync completed"));
  const std::string token = sdk::AppsFlyer::UninstallToken();
  ASSERT_FALSE(token.empty()) << "the registration token reaches AppsFlyer";
  // Covers the whole start-up, because the capture began before InitializeFirebase.
  for (const LogLine& l : log.lines()) EXPECT_EQ(l.text.find(token), std::string::npos) << l.text;

  // Without this the exact comparison below would also see the start-up lines.
  log.Clear();
  fb::FirebaseMessage m;
  m.Notification = fb::FirebaseNotification{"Strike!", "Come back"};
  m.From = "/topics/Generic";
  m.Data = {{"level", "3"}};
  fb::FirebaseMessaging::SimulateMessage(m);
  std::vector<std::string> lines;
  for (const LogLine& l : log.lines()) lines.push_back(l.text);
  EXPECT_EQ(lines, (std::vector<std::string>{"Received a new message", "title: Strike!", "body: Come back",
                                             "from: /topics/Generic", "data:", "  level: 3"}));
}

TEST_F(FirebaseMessagingTest, FailedTasksAreOnlyLogged) {
  // One request fails with two errors: the one with a code is logged as "Error.Unknown: no
  // permission", the other by its message alone.
  fb::FirebaseMessaging::FailNextPermission({{"no permission", true, "Unknown"}, {"plain failure", false, ""}});
  LogCapture log;
  FirebaseManager::Ins()->InitializeFirebase();
  run.StepFrames(fb::FirebaseApp::kDependencyCheckFrames + 6);
  EXPECT_TRUE(log.Contains("RequestPermissionAsync encounted an error."));
  EXPECT_TRUE(log.Contains("Error.Unknown: no permission"));
  EXPECT_TRUE(log.Contains("plain failure"));
  EXPECT_TRUE(log.Contains("SubscribeAsync completed"));
}

}  // namespace
