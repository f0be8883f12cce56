/*
 * Brings up Firebase in stages and forwards analytics events and push messages. InitializeFirebase
 * stores the result of the dependency check, then StartServices starts tracking, remote config and
 * messaging if that result is Available. The same stored status gates the event methods, so events
 * sent earlier are dropped, not queued. Messaging then runs on handlers: messages are logged, and
 * registration tokens go on to AppsFlyerTracking.
 */
#include "services/FirebaseManager.h"

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "sdk/core/Device.h"
#include "services/AppsFlyerTracking.h"
#include "services/RemoteConfigManager.h"
#include "services/TrackingManager.h"

using strikeline::Log;
namespace fb = strikeline::sdk::firebase;
using fb::FirebaseAnalytics;

void FirebaseManager::Awake() { strikeline::DontDestroyOnLoad(gameObject()); }

void FirebaseManager::InitializeFirebase() {
  Log::Info("ZORVA - InitializeFirebase");
  strikeline::Ref<FirebaseManager> self(this);
  // The continuation runs on the main thread, where it can touch this object and start a
  // coroutine. The manager may have been destroyed while the check ran, hence the test of self.
  fb::FirebaseApp::CheckAndFixDependenciesAsync().ContinueWithOnMainThread(
      [self](const fb::Task<DependencyStatus>& task) {
        if (!self) return;
        // The status has to be stored before StartServices runs, because both that routine and the
        // event methods read it through IsFirebaseAvailable.
        self->firebase_dependencyStatus = task.Result();
        self->StartCoroutine(self->StartServices());
      });
}

strikeline::Routine FirebaseManager::StartServices() {
  co_await strikeline::EndOfFrame{};
  // On any other status the routine ends here: hasInitFireBase stays false and events go on being
  // dropped.
  if (!IsFirebaseAvailable()) {
    Log::Error(std::string("Could not resolve all Firebase dependencies: ") +
               fb::DependencyStatusName(firebase_dependencyStatus));
    co_return;
  }
  Log::Info("ZORVA - FIREBASE INIT");
  hasInitFireBase = true;
  // Each manager is optional, and a missing one is skipped without holding up the rest. Remote
  // config is initialised before its fetch is requested, and the fetch isn't awaited, so messaging
  // starts without its values.
  if (auto* tracking = TrackingManager::Ins()) tracking->InitializeFirebase();
  if (auto* remote = RemoteConfigManager::Ins()) {
    remote->InitializeFirebase();
    (void)remote->FetchDataAsync();
  }
  InitializeMessaging();
}

void FirebaseManager::sendTrackingFirebase(const std::string& name) {
  if (!IsFirebaseAvailable()) return;
  FirebaseAnalytics::LogEvent(TrackingManager::SanitiseFirebaseName(name));
}

void FirebaseManager::sendTrackingFirebase(const std::string& name, int value) {
  if (!IsFirebaseAvailable()) return;
  // The braces allow only a widening conversion, so no int value can be changed on its way to the
  // 64-bit parameter.
  FirebaseAnalytics::LogEvent(TrackingManager::SanitiseFirebaseName(name), FirebaseAnalytics::kParameterValue,
                              int64_t{value});
}

void FirebaseManager::sendTrackingFirebase(const std::string& name, const std::string& value) {
  if (!IsFirebaseAvailable()) return;
  FirebaseAnalytics::LogEvent(TrackingManager::SanitiseFirebaseName(name), FirebaseAnalytics::kParameterValue, value);
}

// The list is taken by value so that the extra entry goes into this method's own copy. A
// std::vector or a braced list of parameters picks this overload.
void FirebaseManager::sendTrackingFirebase(const std::string& name, std::vector<Parameter> parameters) {
  if (!IsFirebaseAvailable()) return;
  parameters.emplace_back("session_id", strikeline::sdk::Device::UniqueIdentifier());
  FirebaseAnalytics::LogEvent(TrackingManager::SanitiseFirebaseName(name), parameters);
}

// Unlike the vector overload, this one adds no session_id; the entries go out just as given.
void FirebaseManager::sendTrackingFirebase(const std::string& name, std::span<const Parameter> parameters) {
  if (!IsFirebaseAvailable()) return;
  FirebaseAnalytics::LogEvent(TrackingManager::SanitiseFirebaseName(name),
                              std::vector<Parameter>(parameters.begin(), parameters.end()));
}

// Names go out as they stand, without SanitiseFirebaseName, because the callers below pass SDK
// constants or fixed literals. A name built at run time belongs in sendTrackingFirebase.
void FirebaseManager::Send(const std::string& name, const std::vector<Parameter>& parameters) {
  if (!IsFirebaseAvailable()) return;
  FirebaseAnalytics::LogEvent(name, parameters);
}

void FirebaseManager::sendTrackingFirebaseLevelStart(const std::string& character, int level) {
  Send(FirebaseAnalytics::kEventLevelStart,
       {{FirebaseAnalytics::kParameterCharacter, character}, {FirebaseAnalytics::kParameterLevel, level}});
}
// A completed level is reported as the SDK's level-up event and a failed one, below, as its
// level-end event, so look for them under those names in the reports.
void FirebaseManager::sendTrackingFirebaseLevelComplete(const std::string& character, int level) {
  Send(FirebaseAnalytics::kEventLevelUp,
       {{FirebaseAnalytics::kParameterCharacter, character}, {FirebaseAnalytics::kParameterLevel, level}});
}
void FirebaseManager::sendTrackingFirebaseLevelFail(const std::string& character, int level) {
  Send(FirebaseAnalytics::kEventLevelEnd,
       {{FirebaseAnalytics::kParameterCharacter, character}, {FirebaseAnalytics::kParameterLevel, level}});
}
// Widening to double keeps the float's exact value, so 2.5 stays 2.5 while 0.1 shows up as about
// 0.10000000149.
void FirebaseManager::sendTrackingFirebaseCurrencyEarn(const std::string& virtualCurrencyName, float value) {
  Send(FirebaseAnalytics::kEventEarnVirtualCurrency,
       {{FirebaseAnalytics::kParameterValue, static_cast<double>(value)},
        {FirebaseAnalytics::kParameterVirtualCurrencyName, virtualCurrencyName}});
}
void FirebaseManager::sendTrackingFirebaseCurrencySpent(const std::string& virtualCurrencyName, float value) {
  Send(FirebaseAnalytics::kEventSpendVirtualCurrency,
       {{FirebaseAnalytics::kParameterValue, static_cast<double>(value)},
        {FirebaseAnalytics::kParameterVirtualCurrencyName, virtualCurrencyName}});
}
void FirebaseManager::sendTrackingFirebaseRewarded(const std::string& adSdk, const std::string& placement) {
  Send("rewarded_reward", {{"ad_sdk", adSdk}, {"placement", placement}});
}
void FirebaseManager::sendTrackingFirebaseRewardedShown(const std::string& adSdk, const std::string& placement) {
  Send("rewarded_shown", {{"ad_sdk", adSdk}, {"placement", placement}});
}
void FirebaseManager::sendTrackingFirebaseInter(const std::string& adSdk, const std::string& placement) {
  Send("ad_shown_interstitial", {{"ad_sdk", adSdk}, {"placement", placement}});
}

// The handlers are attached before the two requests, so a token or message that arrives early
// finds them in place. Each call adds handlers again, so this should run once per start.
void FirebaseManager::InitializeMessaging() {
  strikeline::Ref<FirebaseManager> self(this);
  fb::FirebaseMessaging::MessageReceived() += [self](const fb::MessageReceivedEventArgs& e) {
    if (self) self->OnMessageReceived(e);
  };
  fb::FirebaseMessaging::TokenReceived() += [self](const fb::TokenReceivedEventArgs& e) {
    if (self) self->OnTokenReceived(e);
  };
  // The topic is read at this moment, so a change to the field has to be made before the services
  // start.
  fb::FirebaseMessaging::SubscribeAsync(topic).ContinueWithOnMainThread([self](const fb::VoidTask& task) {
    if (self) self->LogTaskCompletion(task, "SubscribeAsync");
  });
  Log::Info("Firebase Messaging Initialized");
  // This doesn't wait for the subscription; the two results may be logged in either order.
  fb::FirebaseMessaging::RequestPermissionAsync().ContinueWithOnMainThread([self](const fb::VoidTask& task) {
    if (self) self->LogTaskCompletion(task, "RequestPermissionAsync");
  });
}

// Returns true only for a task that completed without being cancelled or faulted. Those two states
// are tested first, so such a task can't be logged as completed. A task still running gives false
// and no log line.
bool FirebaseManager::LogTaskCompletion(const fb::VoidTask& task, const std::string& operation) {
  if (task.IsCanceled()) {
    Log::Info(operation + " canceled.");
    return false;
  }
  if (task.IsFaulted()) {
    Log::Info(operation + " encounted an error.");
    for (const fb::TaskError& e : task.Errors())
      Log::Info((e.firebaseException ? "Error." + e.errorName + ": " : std::string()) + e.message);
    return false;
  }
  if (task.IsCompleted()) {
    Log::Info(operation + " completed");
    return true;
  }
  return false;
}

void FirebaseManager::OnMessageReceived(const fb::MessageReceivedEventArgs& e) {
  Log::Info("Received a new message");
  const fb::FirebaseMessage& m = e.Message;
  // The notification part is optional, so a message carrying only data skips the title and body.
  if (m.Notification) {
    Log::Info("title: " + m.Notification->Title);
    Log::Info("body: " + m.Notification->Body);
  }
  if (!m.From.empty()) Log::Info("from: " + m.From);
  if (!m.Link.empty()) Log::Info("link: " + m.Link);
  if (!m.Data.empty()) {
    Log::Info("data:");
    for (const auto& [key, value] : m.Data) Log::Info("  " + key + ": " + value);
  }
}

void FirebaseManager::OnTokenReceived(const fb::TokenReceivedEventArgs& token) {
  // The token identifies the device to the push service: it is passed on, never logged.
  Log::Info("Received Registration Token");
  // Without an AppsFlyerTracking instance the token is dropped here; no copy is kept for later.
  if (auto* af = AppsFlyerTracking::Ins()) af->UninstallListener(token.Token);
}
