// Stand-in for the Facebook SDK: start-up (answered on the main thread a
// couple of frames later, as on a device), app events (the "facebook"
// outbox), login and graph requests answered from fixtures. The fixtures are
// built in; a file <data>/social/facebook.json replaces them (same shape as
// kDefaultFixtures), and tests set their own.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/analytics/EventParams.h"

namespace strikeline::sdk {

// An image as the game receives it; this stand-in carries its size and where it came from.
struct Texture2D {
  int width = 0;
  int height = 0;
  std::string source;
};

struct AccessToken {
  std::string UserId;
  std::vector<std::string> Permissions;
};

struct LoginResult {
  std::string Error;  // empty when the login went through
  bool Cancelled = false;
  std::string RawResult;
};

struct GraphResult {
  std::string Error;  // empty on success
  std::string RawResult;
  std::optional<Texture2D> Texture;
};

enum class HttpMethod { GET, POST, DELETE };

class Facebook {
 public:
  static constexpr int kInitFrames = 2;
  static const char* kDefaultFixtures;

  static bool IsInitialized();
  // `onInitComplete` runs on a later frame whether or not start-up worked;
  // `onHideUnity` is told whether the game is shown (false while the SDK covers it).
  static void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideUnity);
  static void ActivateApp();
  static int Activations();
  static void LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum = std::nullopt,
                          const EventParams& parameters = {});

  static bool IsLoggedIn();
  static std::optional<AccessToken> CurrentAccessToken();
  static void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                       std::function<void(const LoginResult&)> callback);
  static std::vector<std::string> RequestedPermissions();
  static void API(const std::string& query, HttpMethod method, std::function<void(const GraphResult&)> callback);
  static std::string GraphApiHost();  // "https://graph.facebook.com"

  // A plain web request for an image address (answered from the fixtures' "images").
  static void RequestImage(const std::string& url, std::function<void(const GraphResult&)> callback);

  // Replaces the fixtures for this run; a text that does not parse is refused with a log line.
  static bool SetFixtures(const std::string& json);
  // The SDK covering the game (false) or showing it again (true).
  static void SimulateGameShown(bool shown);
};

}  // namespace strikeline::sdk
