// The one entry point of analytics: each sending operation fans one game
// event out to the services that take it (GameAnalytics directly, Facebook
// through FBManager, Firebase through FirebaseManager, AppsFlyer through
// AppsFlyerTracking), with the names and parameters of the event catalog.
// It also holds a queue of deferred Firebase events, drained one per physics step.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <queue>
#include <string>

#include "framework/core/SingletonMono.h"

class TrackingManager : public SingletonMono<TrackingManager> {
  STRIKELINE_TYPE(TrackingManager)
 public:
  enum class TRACKING_TYPE { FACEBOOK_CUSTOM = 0, GAMEANALYTICS = 1, FIREBASE = 2, NORMAL = 3 };

  // A deferred event; `eventValue` goes out as the parameter "value".
  struct TrackingEvent {
    TRACKING_TYPE trackingType;
    std::string eventName;
    std::string eventValue;
    std::function<void()> eventAction;  // kept with the event; not invoked
    TrackingEvent(TRACKING_TYPE type, std::string name, std::string value, std::function<void()> action)
        : trackingType(type),
          eventName(std::move(name)),
          eventValue(std::move(value)),
          eventAction(std::move(action)) {}
  };

  // Made by InitTracking.
  std::optional<std::queue<TrackingEvent>> scheduledTracking;

  const std::string& CurrentAdSdk() const { return m_currentAdSdk; }
  void SetCurrentAdSdk(const std::string& sdk) { m_currentAdSdk = sdk; }
  const std::string& CurrentAdPlacement() const { return m_currentAdPlacement; }
  void SetCurrentAdPlacement(const std::string& placement) { m_currentAdPlacement = placement; }

  // Start-up; called once by the tracking step of the boot sequence.
  void InitTracking();
  // Firebase analytics settings; FirebaseManager calls it once Firebase is available.
  void InitializeFirebase();

  void sendTrackingGAProgression(int status, const std::string& name);
  void sendTrackingGAProgression(int status, const std::string& name, int score);
  void sendTrackingFirebase(const std::string& name);
  void sendAppsFlyer(const std::string& name, int value);
  void sendTrackingCurrencyEarn(const std::string& currency, float amount, const std::string& itemType,
                                const std::string& itemId);
  void sendTrackingCurrencySpent(const std::string& currency, float amount, const std::string& itemType,
                                 const std::string& itemId);
  void sendTrackingLevelStart(int level);
  void sendTrackingLevelComplete(int level, int stars);
  void sendTrackingLevelComplete(int level);
  void sendTrackingLevelComplete(int level, const std::string& contentId);
  void sendTrackingLevelCompleteTime(int level, int64_t seconds);
  void sendTrackingLevelFailed(int level);
  void sendTrackingStageUp(int level, int stage);
  void sendTrackingUnlock(int level);
  void sendTrackingEarnGem(int value);
  void sendTrackingSpendGem(const std::string& itemName, int value);
  void sendTrackingMapAndRank(const std::string& map, int value);
  void sendTrackingMapAndScore(const std::string& map, int value);
  void sendTrackingFinalRank(int value);
  void sendTrackingFinalScore(int value);
  void sendTrackingAdsInter();
  void sendTrackingAdsInterNoFill();
  void sendTrackingAdsRewardedShown();
  void sendTrackingAdsRewarded();
  void sendTrackingAdsRewardedNoFill();
  void sendTrackingAdsBanner();
  void sendTrackingAdsBannerNoFill();
  void sendTrackingAdsNative();
  void sendTrackingAdsNativeNoFill();
  void sendTrackingCompleteTutorial(int tutorialId);
  // Generic events to GameAnalytics, Facebook and Firebase.
  void sendTracking(const std::string& name, int value);
  void sendTracking(const std::string& name);
  void sendTracking(const std::string& name, const std::string& value);
  void sendTrackingPurchased(const std::string& itemName, float price, const std::string& currency,
                             const std::string& contentID, const std::string& contentType, const std::string& orderID);
  void AddScheduledTracking(TrackingEvent event);

  // Blanks to "_", then lower case: how every generic Firebase name and map name is sent.
  static std::string SanitiseFirebaseName(const std::string& name);

  void Awake() override;
  void FixedUpdate() override;
  void OnApplicationQuit() override;

 private:
  std::string m_currentAdSdk;
  std::string m_currentAdPlacement;
};
