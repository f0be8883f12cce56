/*
 * Spreads each game event over several analytics services. GameAnalytics is called directly, while
 * Facebook, Firebase and the AppsFlyer component are reached through singletons that are tested
 * for null, so a missing one loses only its own copy of the event. Simple events build a name and
 * go through sendTracking; levels, currencies and full-screen ads call the services one by one
 * because each wants its own names and parameters. Separately, AddScheduledTracking queues events
 * that FixedUpdate sends once Firebase is available.
 */
#include "services/TrackingManager.h"

#include <cctype>
#include <span>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/util/CharConv.h"
#include "sdk/analytics/AppsFlyer.h"
#include "sdk/analytics/GameAnalytics.h"
#include "sdk/analytics/Uploader.h"
#include "sdk/core/ServiceSettings.h"
#include "sdk/firebase/FirebaseAnalytics.h"
#include "sdk/social/Facebook.h"
#include "services/AppsFlyerTracking.h"
#include "services/FBManager.h"
#include "services/FirebaseManager.h"

using strikeline::Log;
using strikeline::sdk::GAAdAction;
using strikeline::sdk::GAAdType;
using strikeline::sdk::GameAnalytics;
using strikeline::sdk::GAProgressionStatus;
using strikeline::sdk::GAResourceFlowType;

namespace {

// Start, complete and fail events all use this name, for example "level_7", so that GameAnalytics
// sees them as the same progression.
std::string LevelName(int level) { return "level_" + std::to_string(level); }

// Both overloads drop the event quietly when there is no FBManager.
void FacebookEvent(const std::string& name, const strikeline::sdk::EventParams& params) {
  if (auto* fb = FBManager::Ins()) fb->LogAppEvent(name, params);
}
void FacebookEvent(const std::string& name, int value) {
  if (auto* fb = FBManager::Ins()) fb->LogAppEvent(name, value);
}
// Looked up anew for every event and may be null, so callers test the result before use.
FirebaseManager* Firebase() { return FirebaseManager::Ins(); }

// Revenue and prices go out as the device writes a decimal number: the shortest text that reads back.
std::string DecimalText(float value) {
  char text[32];
  // The text is not null-terminated, so the string is built from the end pointer. 0.99 gives
  // "0.99", where the std::to_string fallback would give "0.990000".
  const auto [end, ec] = strikeline::ToChars(text, text + sizeof text, value);
  return ec == std::errc() ? std::string(text, end) : std::to_string(value);
}

}  // namespace

void TrackingManager::Awake() { strikeline::DontDestroyOnLoad(gameObject()); }

// Turns "Boss Fight" into "boss_fight". Only spaces and upper-case letters change; other
// characters, such as a hyphen, stay as they are.
std::string TrackingManager::SanitiseFirebaseName(const std::string& name) {
  std::string out = name;
  for (char& c : out) {
    if (c == ' ') c = '_';
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which bytes of non-ASCII text can have where char is signed.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

void TrackingManager::InitTracking() {
  // Begins with an empty queue, so events added before this call are discarded.
  scheduledTracking.emplace();
  // Has to precede the progression event on the next line, the first one sent.
  GameAnalytics::Initialize();
  GameAnalytics::NewProgressionEvent(GAProgressionStatus::Start, "game");
  if (auto* fb = FBManager::Ins()) fb->Init();
  if (auto* af = AppsFlyerTracking::Ins()) af->InitSDK();
  // Uploading the outboxes is optional: only with an endpoint in the settings.
  const std::string upload = strikeline::sdk::ServiceSettings::Current().analyticsUploadUrl;
  if (!upload.empty()) strikeline::sdk::AnalyticsUploader::Get().Start(upload);
}

// InitTracking does not call this; Firebase's settings are applied in a step of their own.
void TrackingManager::InitializeFirebase() {
  namespace fa = strikeline::sdk::firebase;
  Log::Info("Enabling data collection.");
  fa::FirebaseAnalytics::SetAnalyticsCollectionEnabled(true);
  Log::Info("Set user properties.");
  fa::FirebaseAnalytics::SetUserProperty("store", "gplay");
  fa::FirebaseAnalytics::SetSessionTimeoutDuration(30 * 60);
}

void TrackingManager::sendTrackingGAProgression(int status, const std::string& name) {
  // The number is cast without a check, so callers must pass a value that GAProgressionStatus
  // defines.
  GameAnalytics::NewProgressionEvent(static_cast<GAProgressionStatus>(status), name);
}
void TrackingManager::sendTrackingGAProgression(int status, const std::string& name, int score) {
  GameAnalytics::NewProgressionEvent(static_cast<GAProgressionStatus>(status), name, score);
}

void TrackingManager::sendTrackingFirebase(const std::string& name) {
  // Reaches Firebase alone, with the name cleaned first.
  if (auto* fm = Firebase()) fm->sendTrackingFirebase(SanitiseFirebaseName(name));
}

void TrackingManager::sendAppsFlyer(const std::string& name, int value) {
  // Goes straight to the SDK, so it does not depend on the AppsFlyerTracking component. The number
  // is sent as text.
  strikeline::sdk::AppsFlyer::sendEvent(name, {{"af_param_1", std::to_string(value)}});
}

void TrackingManager::sendTrackingCurrencyEarn(const std::string& currency, float amount, const std::string& itemType,
                                               const std::string& itemId) {
  // itemType and itemId reach GameAnalytics only; Firebase gets the currency and the amount.
  GameAnalytics::NewResourceEvent(GAResourceFlowType::Source, currency, amount, itemType, itemId);
  FacebookEvent("Currency Earned", {{"name", gameObject().name()}, {"value", static_cast<double>(amount)}});
  if (auto* fm = Firebase()) fm->sendTrackingFirebaseCurrencyEarn(currency, amount);
}

void TrackingManager::sendTrackingCurrencySpent(const std::string& currency, float amount, const std::string& itemType,
                                                const std::string& itemId) {
  // The amount is passed on as given. That it was spent is told by the Sink flow type, not by a
  // minus sign.
  GameAnalytics::NewResourceEvent(GAResourceFlowType::Sink, currency, amount, itemType, itemId);
  FacebookEvent("Currency Spent", {{"name", gameObject().name()}, {"value", static_cast<double>(amount)}});
  if (auto* fm = Firebase()) fm->sendTrackingFirebaseCurrencySpent(currency, amount);
}

void TrackingManager::sendTrackingLevelStart(int level) {
  GameAnalytics::NewProgressionEvent(GAProgressionStatus::Start, LevelName(level));
  FacebookEvent("Level Start", {{"level", int64_t{level}}});
  if (auto* fm = Firebase()) fm->sendTrackingFirebaseLevelStart("main", level);
}

// The stars go to GameAnalytics as the score; Facebook and Firebase are told only the level.
void TrackingManager::sendTrackingLevelComplete(int level, int stars) {
  GameAnalytics::NewProgressionEvent(GAProgressionStatus::Complete, LevelName(level), stars);
  FacebookEvent("fb_mobile_level_achieved", {{"fb_level", int64_t{level}}});
  if (auto* fm = Firebase()) fm->sendTrackingFirebaseLevelComplete("main", level);
}

void TrackingManager::sendTrackingLevelComplete(int level) {
  GameAnalytics::NewProgressionEvent(GAProgressionStatus::Complete, LevelName(level));
  FacebookEvent("fb_mobile_level_achieved", {{"fb_level", int64_t{level}}});
  if (auto* fm = Firebase()) fm->sendTrackingFirebaseLevelComplete("main", level);
}

// contentId is added to the Facebook event only; the other two services get the same data as in
// the overload without it.
void TrackingManager::sendTrackingLevelComplete(int level, const std::string& contentId) {
  GameAnalytics::NewProgressionEvent(GAProgressionStatus::Complete, LevelName(level));
  FacebookEvent("fb_mobile_level_achieved", {{"fb_level", int64_t{level}}, {"fb_content_id", contentId}});
  if (auto* fm = Firebase()) fm->sendTrackingFirebaseLevelComplete("main", level);
}

void TrackingManager::sendTrackingLevelCompleteTime(int level, int64_t seconds) {
  // The level is part of the name and the time is the value: level 3 in 95 seconds sends
  // "level_completed_3_time" with 95. The seconds are narrowed to int, so they must fit in one.
  sendTracking("level_completed_" + std::to_string(level) + "_time", static_cast<int>(seconds));
}

void TrackingManager::sendTrackingLevelFailed(int level) {
  GameAnalytics::NewProgressionEvent(GAProgressionStatus::Fail, LevelName(level));
  FacebookEvent("Level Fail", {{"level", int64_t{level}}});
  if (auto* fm = Firebase()) fm->sendTrackingFirebaseLevelFail("main", level);
}

void TrackingManager::sendTrackingStageUp(int level, int stage) {
  // Level and stage both go into the name, as in "stage_achieved_4_2", and the value 1 just counts
  // the event.
  sendTracking("stage_achieved_" + std::to_string(level) + "_" + std::to_string(stage), 1);
}

void TrackingManager::sendTrackingUnlock(int /*level*/) {}

void TrackingManager::sendTrackingEarnGem(int value) {
  namespace fa = strikeline::sdk::firebase;
  // Sent to Firebase only, under its standard event name. The span points into a temporary vector
  // that lives until the call returns, so the receiver must not keep it.
  if (auto* fm = Firebase())
    fm->sendTrackingFirebase(fa::FirebaseAnalytics::kEventEarnVirtualCurrency,
                             std::span<const fa::Parameter>(std::vector<fa::Parameter>{
                                 {fa::FirebaseAnalytics::kParameterValue, value},
                                 {fa::FirebaseAnalytics::kParameterVirtualCurrencyName, "Gem"}}));
}

void TrackingManager::sendTrackingSpendGem(const std::string& itemName, int value) {
  namespace fa = strikeline::sdk::firebase;
  // Like the earned event, with the name of the bought item added; the same limit on the life of
  // the span applies.
  if (auto* fm = Firebase())
    fm->sendTrackingFirebase(fa::FirebaseAnalytics::kEventSpendVirtualCurrency,
                             std::span<const fa::Parameter>(std::vector<fa::Parameter>{
                                 {fa::FirebaseAnalytics::kParameterItemName, itemName},
                                 {fa::FirebaseAnalytics::kParameterValue, value},
                                 {fa::FirebaseAnalytics::kParameterVirtualCurrencyName, "Gem"}}));
}

void TrackingManager::sendTrackingMapAndRank(const std::string& map, int value) {
  // The rank is part of the name, so each rank is an event of its own: "City Park" with rank 3
  // gives "map_city_park_3".
  sendTracking("map_" + SanitiseFirebaseName(map) + "_" + std::to_string(value), 1);
}

void TrackingManager::sendTrackingMapAndScore(const std::string& map, int value) {
  // Here the number is the value instead, so all scores of a map share one event name.
  sendTracking("map_" + SanitiseFirebaseName(map), value);
}

// As with maps, the rank goes into the name while the final score below is sent as a value.
void TrackingManager::sendTrackingFinalRank(int value) { sendTracking("rank_" + std::to_string(value), 1); }
void TrackingManager::sendTrackingFinalScore(int value) { sendTracking("total_score", value); }

// The three full-screen ad events read m_currentAdSdk and m_currentAdPlacement, so both must
// describe the current ad before one of these methods is called.
void TrackingManager::sendTrackingAdsInter() {
  GameAnalytics::NewAdEvent(GAAdAction::Show, GAAdType::Interstitial, m_currentAdSdk, m_currentAdPlacement);
  FacebookEvent("ad_shown_interstitial", {{"ad_sdk", m_currentAdSdk}, {"placement", m_currentAdPlacement}});
  if (auto* fm = Firebase()) fm->sendTrackingFirebaseInter(m_currentAdSdk, m_currentAdPlacement);
  if (auto* af = AppsFlyerTracking::Ins()) af->trackAdView("interstitial");
}
void TrackingManager::sendTrackingAdsInterNoFill() { sendTracking("interstitial_no_fill", 1); }

void TrackingManager::sendTrackingAdsRewardedShown() {
  GameAnalytics::NewAdEvent(GAAdAction::Show, GAAdType::RewardedVideo, m_currentAdSdk, m_currentAdPlacement);
  FacebookEvent("rewarded_shown", {{"ad_sdk", m_currentAdSdk}, {"placement", m_currentAdPlacement}});
  if (auto* fm = Firebase()) fm->sendTrackingFirebaseRewardedShown(m_currentAdSdk, m_currentAdPlacement);
  if (auto* af = AppsFlyerTracking::Ins()) af->trackAdView("rewarded");
}

// Sent when the reward is given, apart from the shown event. AppsFlyer is left out because
// sendTrackingAdsRewardedShown has already reported the view.
void TrackingManager::sendTrackingAdsRewarded() {
  GameAnalytics::NewAdEvent(GAAdAction::RewardReceived, GAAdType::RewardedVideo, m_currentAdSdk, m_currentAdPlacement);
  FacebookEvent("rewarded_reward", {{"ad_sdk", m_currentAdSdk}, {"placement", m_currentAdPlacement}});
  if (auto* fm = Firebase()) fm->sendTrackingFirebaseRewarded(m_currentAdSdk, m_currentAdPlacement);
}
void TrackingManager::sendTrackingAdsRewardedNoFill() { sendTracking("rewarded_no_fill", 1); }

void TrackingManager::sendTrackingAdsBanner() {
  sendTracking("banner_shown", 1);
  // sendTracking does not reach AppsFlyer, so the view is reported to it separately; native ads do
  // the same.
  if (auto* af = AppsFlyerTracking::Ins()) af->trackAdView("banner");
}
void TrackingManager::sendTrackingAdsBannerNoFill() { sendTracking("banner_no_fill", 1); }

void TrackingManager::sendTrackingAdsNative() {
  sendTracking("native_shown", 1);
  if (auto* af = AppsFlyerTracking::Ins()) af->trackAdView("native");
}
void TrackingManager::sendTrackingAdsNativeNoFill() { sendTracking("native_no_fill", 1); }

void TrackingManager::sendTrackingCompleteTutorial(int tutorialId) {
  sendTracking("tutorial_complete_" + std::to_string(tutorialId), 1);
}

// The common path for named events with a number. The name is passed on unchanged, without the
// cleaning that sendTrackingFirebase does.
void TrackingManager::sendTracking(const std::string& name, int value) {
  // A float holds whole numbers exactly only up to 16777216; above that GameAnalytics may get a
  // rounded value while the other two get the exact int.
  GameAnalytics::NewDesignEvent(name, static_cast<float>(value));
  FacebookEvent(name, value);
  if (auto* fm = Firebase()) fm->sendTrackingFirebase(name, value);
}

void TrackingManager::sendTracking(const std::string& name) {
  GameAnalytics::NewDesignEvent(name);
  // The empty EventParams selects the overload that sends an event without a value.
  FacebookEvent(name, strikeline::sdk::EventParams{});
  if (auto* fm = Firebase()) fm->sendTrackingFirebase(name);
}

void TrackingManager::sendTracking(const std::string& name, const std::string& value) {
  // Folds the text into the name: "mode" with "hard" is sent as "mode_hard" with the value 1.
  sendTracking(name + "_" + value, 1);
}

void TrackingManager::sendTrackingPurchased(const std::string& itemName, float price, const std::string& currency,
                                            const std::string& contentID, const std::string& contentType,
                                            const std::string& orderID) {
  Log::Error("ZORVA - sendTrackingPurchased " + itemName + "|" + DecimalText(price) + "|" + currency + "|" + contentID +
             "|" + contentType + "|" + orderID);
  // The general services get only the item name. Price, currency and order id go to AppsFlyer
  // alone.
  sendTracking("Purchased " + itemName, 1);
  if (auto* af = AppsFlyerTracking::Ins())
    af->TrackPurchase(itemName, contentID, contentType, price, currency, orderID);
}

void TrackingManager::AddScheduledTracking(TrackingEvent event) {
  // Allows events to be queued before InitTracking, though that call then starts a new queue.
  if (!scheduledTracking) scheduledTracking.emplace();
  scheduledTracking->push(std::move(event));
}

// Sends at most one event per step, oldest first. While Firebase is absent or not ready the event
// stays at the front and is tried again on the next step.
void TrackingManager::FixedUpdate() {
  if (!scheduledTracking || scheduledTracking->empty()) return;
  const TrackingEvent& oldest = scheduledTracking->front();
  FirebaseManager* fm = Firebase();
  if (oldest.trackingType != TRACKING_TYPE::FIREBASE || !fm || !fm->IsFirebaseAvailable()) return;
  // `oldest` refers to the element inside the queue, so it has to be sent before pop destroys it.
  fm->sendTrackingFirebase(oldest.eventName, oldest.eventValue);
  scheduledTracking->pop();
}

void TrackingManager::OnApplicationQuit() {
  GameAnalytics::NewProgressionEvent(GAProgressionStatus::Complete, "Game End");
  // Asks the Facebook SDK itself rather than FBManager, so the last event does not depend on that
  // component still existing during shutdown.
  if (strikeline::sdk::Facebook::IsInitialized()) strikeline::sdk::Facebook::LogAppEvent("End Game");
}
