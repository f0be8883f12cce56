// Facebook login and graph requests over the SDK's fixtures, the start-up with
// a user already logged in, and the SDK covering the game.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "GameTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "sdk/social/Facebook.h"
#include "services/FBManager.h"

using namespace strikeline;

namespace {

// Drives the manager against canned SDK answers and watches the results through callbacks,
// captured log lines and the login button. A test gets the manager from WithButton or straight
// from Ins(), then steps frames so the SDK can start, and steps more after a request so the answer
// can arrive. Fixtures that affect start-up or login are set before the manager is created.
class FBManagerTest : public ::testing::Test {
 protected:
  // The body runs after the members are constructed, so the runtime already exists when the types
  // are registered.
  FBManagerTest() { RegisterGameTypes(); }

  // The manager with a login button, as a scene would carry it.
  FBManager* WithButton() {
    auto* holder = GameObject::Create("FB");
    // Kept inactive until fbButton is set, so the manager first becomes active with its button in
    // place.
    holder->SetActive(false);
    auto* fb = holder->AddComponent<FBManager>();
    button = GameObject::Create("FbButton")->AddComponent<Button>();
    fb->fbButton = button;
    holder->SetActive(true);
    return FBManager::Ins();
  }

  Runtime run;
  Button* button = nullptr;
};

TEST_F(FBManagerTest, TheButtonLogsInWithReadPermissionsThenHidesAndCallsBack) {
  FBManager* fb = WithButton();
  int successes = 0;
  fb->SetLoginSuccessCallback([&] { ++successes; });
  run.StepFrames(5);  // the SDK starts
  ASSERT_TRUE(sdk::Facebook::IsInitialized());
  EXPECT_FALSE(fb->IsLogin());

  // Capturing starts after the SDK is up, so the lines found below come from the login and not
  // from start-up.
  LogCapture log;
  button->Press();
  run.StepFrames(3);
  // The comparison is exact, so an extra permission or a different order fails.
  EXPECT_EQ(sdk::Facebook::RequestedPermissions(), (std::vector<std::string>{"public_profile", "email"}));
  EXPECT_TRUE(fb->IsLogin());
  EXPECT_TRUE(log.Contains("100000000000001"));
  EXPECT_TRUE(log.Contains("public_profile"));
  EXPECT_TRUE(log.Contains("email"));
  EXPECT_EQ(successes, 1);
  EXPECT_FALSE(button->gameObject().activeSelf()) << "hidden once logged in";
  EXPECT_FALSE(fb->HavePublishActions());
}

TEST_F(FBManagerTest, ACancelledLoginChangesNothing) {
  ASSERT_TRUE(sdk::Facebook::SetFixtures(R"({"login": {"result": "cancel"}})"));
  FBManager* fb = WithButton();
  bool called = false;
  fb->SetLoginSuccessCallback([&] { called = true; });
  run.StepFrames(5);
  LogCapture log;
  fb->Login();
  run.StepFrames(3);
  EXPECT_TRUE(log.Contains("User cancelled login"));
  // A cancel counts as no success: the callback stays silent and the button remains for another
  // try.
  EXPECT_FALSE(called);
  EXPECT_TRUE(button->gameObject().activeSelf());
}

TEST_F(FBManagerTest, WithoutAButtonTheLoginStillCallsBackAndAUserLoggedInAtStartIsTakenAtInit) {
  ASSERT_TRUE(sdk::Facebook::SetFixtures(
      R"({"loggedInAtStart": true, "login": {"result": "success", "userId": "7", "permissions": ["public_profile", "publish_actions"]}})"));
  LogCapture log;
  int successes = 0;
  FBManager* fb = FBManager::Ins();  // starts the SDK
  // Registered before any frame runs, so the login found at start-up is counted as well. That
  // gives 1 after the first frames and 2 after the explicit Login.
  fb->SetLoginSuccessCallback([&] { ++successes; });
  run.StepFrames(5);
  EXPECT_TRUE(log.Contains("FB Logged in when init"));
  EXPECT_EQ(successes, 1);
  // Comes from publish_actions in this fixture's permission list.
  EXPECT_TRUE(fb->HavePublishActions());
  fb->Login();
  run.StepFrames(3);
  EXPECT_EQ(successes, 2);
}

TEST_F(FBManagerTest, PicturesFriendsAndProfileFromTheGraph) {
  FBManager* fb = FBManager::Ins();
  run.StepFrames(5);
  fb->Login();
  run.StepFrames(3);
  ASSERT_TRUE(fb->IsLogin());

  std::vector<sdk::Texture2D> got;
  // Appends in order of arrival, which need not be the order of the requests.
  auto keep = [&](const sdk::Texture2D& t) { got.push_back(t); };
  LogCapture log;
  fb->GetFBProfiePicWithID("100000000000001", keep);
  fb->LoadFriendImgFromID("100000000000002", keep);
  fb->LoadFriendImgFromID("100000000000009", keep);  // unknown: an error
  fb->GetFBProfiePicWithID("100000000000009", keep);
  fb->getFriendList();
  run.StepFrames(5);
  // Four pictures were asked for, but the two for the unknown id end in errors and never reach
  // keep.
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].width, 120) << "the friend's picture comes back from the graph call first";
  // This is the first request made, yet it arrives second.
  EXPECT_EQ(got[1].width, 200);
  EXPECT_TRUE(
      log.Contains("ZORVA - LoadFriendImgFromID 100000000000002/picture?g&width=120&height=120&redirect=false"));
  EXPECT_TRUE(log.Contains("GetFriendsCallback"));
  EXPECT_TRUE(log.Contains(R"({"data":[{"id":"100000000000002","name":"Alex Pins"}],"summary":{"total_count":1}})"));
  bool friendError = false, pictureError = false;
  // The two failures are told apart by their text: the friend's error ends with the id, the
  // profile picture's begins with the full address. Other error lines do not disturb the check.
  for (const LogLine& l : log.lines()) {
    if (l.level != LogLevel::Error) continue;
    friendError |= l.text.ends_with(": for friend 100000000000009");
    pictureError |= l.text.starts_with("https://graph.facebook.com/v3.1/100000000000009/picture?width=200&height=200|");
  }
  EXPECT_TRUE(friendError);
  EXPECT_TRUE(pictureError);

  // A friend picture answer without a texture.
  ASSERT_TRUE(sdk::Facebook::SetFixtures(
      R"({"loggedInAtStart": true, "graph": {"5/picture?g&width=120&height=120&redirect=false": {"raw": "{}"}}})"));
  // Emptied so that the message looked for below must come from this last request.
  log.Clear();
  fb->LoadFriendImgFromID("5", keep);
  run.StepFrames(3);
  EXPECT_TRUE(log.Contains("LoadFriendImg: No Texture returned"));
  // Still the two from before, so keep was not called for the answer without a texture.
  EXPECT_EQ(got.size(), 2u);
}

TEST_F(FBManagerTest, PictureAddressesComeFromTheProfileMap) {
  const auto user = nlohmann::json::parse(R"({"id": "1", "picture": {"data": {"url": "https://x/p.png"}}})");
  EXPECT_EQ(FBManager::DeserializePictureURL(user), "https://x/p.png");
  EXPECT_EQ(FBManager::DeserializePictureURL(nlohmann::json::parse(R"({"id": "1"})")), std::nullopt);
  // A picture that is a number rather than an object yields no address, just like a missing one,
  // instead of throwing.
  EXPECT_EQ(FBManager::DeserializePictureURL(nlohmann::json::parse(R"({"picture": 3})")), std::nullopt);
  EXPECT_EQ(FBManager::getPictureQuery("42"), "42/picture?g&width=120&height=120&redirect=false");
}

TEST_F(FBManagerTest, TheGameStopsWhileTheSdkCoversIt) {
  // Creates the manager, which starts the SDK; the frames after it let that finish before the game
  // is covered.
  FBManager::Ins();
  run.StepFrames(5);
  sdk::Facebook::SimulateGameShown(false);
  // No frame is stepped in between, so the time scale must change within the call itself: 0 while
  // covered, and 1 again when the game is shown.
  EXPECT_EQ(Time::timeScale(), 0.0f);
  sdk::Facebook::SimulateGameShown(true);
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
