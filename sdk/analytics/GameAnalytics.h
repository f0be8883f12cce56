// Stand-in for the GameAnalytics SDK: the event kinds the game sends, each
// written to the "gameanalytics" outbox with its "kind" (progression,
// resource, design, ad) and, for progressions, its "status".
#pragma once

#include <optional>
#include <string>

namespace strikeline::sdk {

enum class GAProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
enum class GAResourceFlowType { Undefined = 0, Source = 1, Sink = 2 };
enum class GAAdAction { Undefined = 0, Clicked = 1, Show = 2, FailedShow = 3, RewardReceived = 4 };
enum class GAAdType {
  Undefined = 0,
  Video = 1,
  RewardedVideo = 2,
  Playable = 3,
  Interstitial = 4,
  OfferWall = 5,
  Banner = 6
};

class GameAnalytics {
 public:
  static void Initialize();
  static bool Initialized();

  static void NewProgressionEvent(GAProgressionStatus status, const std::string& progression);
  static void NewProgressionEvent(GAProgressionStatus status, const std::string& progression, int score);
  // The event is named "<flow>:<currency>:<itemType>:<itemId>", as the service shows it.
  static void NewResourceEvent(GAResourceFlowType flow, const std::string& currency, float amount,
                               const std::string& itemType, const std::string& itemId);
  static void NewDesignEvent(const std::string& eventName);
  static void NewDesignEvent(const std::string& eventName, float eventValue);
  static void NewAdEvent(GAAdAction action, GAAdType adType, const std::string& adSdkName,
                         const std::string& adPlacement);

  static const char* StatusName(GAProgressionStatus status);
};

}  // namespace strikeline::sdk
