/*
 * Turns the game's typed events into lines of the "gameanalytics" outbox. Each event method
 * translates its enums to names, packs the details as params and passes a "kind" as an extra field
 * that sits beside params in the line. Both progression overloads share one helper; the other
 * kinds append directly. The initialised flag lives in the current run's state and is not
 * consulted when events are sent.
 */
#include "sdk/analytics/GameAnalytics.h"

#include "engine/core/Runtime.h"
#include "sdk/analytics/Outbox.h"

namespace strikeline::sdk {
namespace {

struct GAState {
  bool initialized = false;
};
GAState& State() { return Runtime::Current().RunState<GameAnalytics, GAState>(); }

// Undefined and values outside the enum both end in the default branch, so the result is never
// null and can go straight into a std::string. The other name functions here follow the same rule.
const char* FlowName(GAResourceFlowType f) {
  switch (f) {
    case GAResourceFlowType::Source:
      return "Source";
    case GAResourceFlowType::Sink:
      return "Sink";
    default:
      return "Undefined";
  }
}
const char* AdActionName(GAAdAction a) {
  switch (a) {
    case GAAdAction::Clicked:
      return "Clicked";
    case GAAdAction::Show:
      return "Show";
    case GAAdAction::FailedShow:
      return "FailedShow";
    case GAAdAction::RewardReceived:
      return "RewardReceived";
    default:
      return "Undefined";
  }
}
const char* AdTypeName(GAAdType t) {
  switch (t) {
    case GAAdType::Video:
      return "Video";
    case GAAdType::RewardedVideo:
      return "RewardedVideo";
    case GAAdType::Playable:
      return "Playable";
    case GAAdType::Interstitial:
      return "Interstitial";
    case GAAdType::OfferWall:
      return "OfferWall";
    case GAAdType::Banner:
      return "Banner";
    default:
      return "Undefined";
  }
}

// The status goes into the line's own fields, not into params, so a progression without a score
// has empty params and still tells its status.
void Progression(GAProgressionStatus status, const std::string& name, const EventParams& params) {
  AnalyticsOutbox::Append(
      AnalyticsOutbox::kGameAnalytics, name, params,
      {{"kind", std::string("progression")}, {"status", std::string(GameAnalytics::StatusName(status))}});
}

}  // namespace

const char* GameAnalytics::StatusName(GAProgressionStatus status) {
  switch (status) {
    case GAProgressionStatus::Start:
      return "Start";
    case GAProgressionStatus::Complete:
      return "Complete";
    case GAProgressionStatus::Fail:
      return "Fail";
    default:
      return "Undefined";
  }
}

void GameAnalytics::Initialize() { State().initialized = true; }
bool GameAnalytics::Initialized() { return State().initialized; }

void GameAnalytics::NewProgressionEvent(GAProgressionStatus status, const std::string& progression) {
  Progression(status, progression, {});
}

void GameAnalytics::NewProgressionEvent(GAProgressionStatus status, const std::string& progression, int score) {
  // The int64_t picks the whole-number alternative of EventValue, so a score of 50 is written as
  // 50, not 50.0.
  Progression(status, progression, {{"score", int64_t{score}}});
}

void GameAnalytics::NewResourceEvent(GAResourceFlowType flow, const std::string& currency, float amount,
                                     const std::string& itemType, const std::string& itemId) {
  // The name is used twice, as the first part of the event name and as the "flow" parameter: Sink,
  // gold, weapon, knife gives "Sink:gold:weapon:knife". The amount is passed on with its sign
  // unchanged.
  const std::string flowName = FlowName(flow);
  AnalyticsOutbox::Append(AnalyticsOutbox::kGameAnalytics, flowName + ":" + currency + ":" + itemType + ":" + itemId,
                          {{"flow", flowName},
                           {"currency", currency},
                           {"amount", static_cast<double>(amount)},
                           {"item_type", itemType},
                           {"item_id", itemId}},
                          {{"kind", std::string("resource")}});
}

void GameAnalytics::NewDesignEvent(const std::string& eventName) {
  AnalyticsOutbox::Append(AnalyticsOutbox::kGameAnalytics, eventName, {}, {{"kind", std::string("design")}});
}

// EventValue has no float, so the value is widened to double. That keeps the float's exact value:
// 0.1f is written as about 0.100000001, not 0.1.
void GameAnalytics::NewDesignEvent(const std::string& eventName, float eventValue) {
  AnalyticsOutbox::Append(AnalyticsOutbox::kGameAnalytics, eventName, {{"value", static_cast<double>(eventValue)}},
                          {{"kind", std::string("design")}});
}

void GameAnalytics::NewAdEvent(GAAdAction action, GAAdType adType, const std::string& adSdkName,
                               const std::string& adPlacement) {
  // The action alone names the event, for example "Show"; the ad type, network and placement are
  // told apart only by the params.
  AnalyticsOutbox::Append(
      AnalyticsOutbox::kGameAnalytics, AdActionName(action),
      {{"ad_type", std::string(AdTypeName(adType))}, {"ad_sdk_name", adSdkName}, {"ad_placement", adPlacement}},
      {{"kind", std::string("ad")}});
}

}  // namespace strikeline::sdk
