// Starts the Firebase services once their dependency check answers, sends
// Firebase Analytics events (each dropped unless Firebase is available), and
// receives push messages through Firebase Cloud Messaging.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "framework/core/SingletonMono.h"
#include "sdk/firebase/FirebaseAnalytics.h"
#include "sdk/firebase/FirebaseApp.h"
#include "sdk/firebase/FirebaseMessaging.h"

class FirebaseManager : public SingletonMono<FirebaseManager> {
  STRIKELINE_TYPE(FirebaseManager)
 public:
  using Parameter = strikeline::sdk::firebase::Parameter;
  using DependencyStatus = strikeline::sdk::firebase::DependencyStatus;

  DependencyStatus firebase_dependencyStatus = DependencyStatus::UnavailableOther;
  bool hasInitFireBase = false;
  std::string topic = "Generic";

  bool IsFirebaseAvailable() const { return firebase_dependencyStatus == DependencyStatus::Available; }

  // Asks for the dependency check; once it answers "available" the services start.
  void InitializeFirebase();

  void sendTrackingFirebase(const std::string& name);
  void sendTrackingFirebase(const std::string& name, int value);
  void sendTrackingFirebase(const std::string& name, const std::string& value);
  // The list gets "session_id" = the device's identifier before it goes.
  void sendTrackingFirebase(const std::string& name, std::vector<Parameter> parameters);
  void sendTrackingFirebase(const std::string& name, std::span<const Parameter> parameters);
  void sendTrackingFirebaseLevelStart(const std::string& character, int level);
  void sendTrackingFirebaseLevelComplete(const std::string& character, int level);
  void sendTrackingFirebaseLevelFail(const std::string& character, int level);
  void sendTrackingFirebaseCurrencyEarn(const std::string& virtualCurrencyName, float value);
  void sendTrackingFirebaseCurrencySpent(const std::string& virtualCurrencyName, float value);
  void sendTrackingFirebaseRewarded(const std::string& adSdk, const std::string& placement);
  void sendTrackingFirebaseRewardedShown(const std::string& adSdk, const std::string& placement);
  void sendTrackingFirebaseInter(const std::string& adSdk, const std::string& placement);

  // Messaging.
  void InitializeMessaging();
  void OnMessageReceived(const strikeline::sdk::firebase::MessageReceivedEventArgs& e);
  void OnTokenReceived(const strikeline::sdk::firebase::TokenReceivedEventArgs& token);
  bool LogTaskCompletion(const strikeline::sdk::firebase::VoidTask& task, const std::string& operation);

  void Awake() override;

 private:
  strikeline::Routine StartServices();
  void Send(const std::string& name, const std::vector<Parameter>& parameters);
};
