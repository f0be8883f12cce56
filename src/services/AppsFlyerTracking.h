// AppsFlyer: starts the SDK with the developer key, sends purchases (70
// percent of the price as revenue) and ad views, passes the push token for
// uninstall measurement, and validates store purchases of the consumable product.
#pragma once

#include <string>

#include "framework/core/SingletonMono.h"
#include "sdk/analytics/AppsFlyer.h"
#include "sdk/store/Purchasing.h"

class AppsFlyerTracking : public SingletonMono<AppsFlyerTracking>,
                          public strikeline::sdk::IAppsFlyerConversionData,
                          public strikeline::sdk::IAppsFlyerValidateReceipt {
  STRIKELINE_TYPE(AppsFlyerTracking)
 public:
  // Settings of the publisher's accounts, filled in the scene data.
  std::string AF_KEY;
  std::string AF_GOOGLE_KEY;
  std::string AF_IOS_APP_ID;
  bool tokenSent = false;
  static inline const std::string kProductIDConsumable = "com.test.cons";

  void InitSDK();
  void TrackPurchase(const std::string& itemName, const std::string& contentID, const std::string& contentType,
                     float price, const std::string& currency, const std::string& orderID);
  void trackAdView(const std::string& type);
  void UninstallListener(const std::string& token);

  strikeline::sdk::PurchaseProcessingResult ProcessPurchase(const strikeline::sdk::PurchaseEventArgs& e);
  void OnInitialized();
  void OnInitializeFailed(strikeline::sdk::InitializationFailureReason error);
  void OnPurchaseFailed(const strikeline::sdk::Product& product, strikeline::sdk::PurchaseFailureReason reason);

  void onConversionDataSuccess(const std::string& conversionData) override;
  void onConversionDataFail(const std::string& error) override;
  void onAppOpenAttribution(const std::string& attributionData) override;
  void onAppOpenAttributionFailure(const std::string& error) override;
  void didFinishValidateReceipt(const std::string& result) override;
  void didFinishValidateReceiptWithError(const std::string& error) override;

  void Awake() override;
  void Start() override;

  static void Reflect(strikeline::TypeBuilder<AppsFlyerTracking>& t);
};
