// Stand-in for the AppsFlyer SDK: start-up with the developer key, events with
// string values (the "appsflyer" outbox), the uninstall token, purchase
// validation, and its log and callback-text helpers.
#pragma once

#include <map>
#include <string>

namespace strikeline::sdk {

// What AppsFlyer calls back on.
class IAppsFlyerConversionData {
 public:
  virtual ~IAppsFlyerConversionData() = default;
  virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
  virtual void onConversionDataFail(const std::string& error) = 0;
  virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
  virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};
class IAppsFlyerValidateReceipt {
 public:
  virtual ~IAppsFlyerValidateReceipt() = default;
  virtual void didFinishValidateReceipt(const std::string& result) = 0;
  virtual void didFinishValidateReceiptWithError(const std::string& error) = 0;
};

class AppsFlyer {
 public:
  static void initSDK(const std::string& devKey, IAppsFlyerConversionData* receiver);
  static void startSDK();
  static bool Started();
  static int InitCount();  // how often initSDK was called this run
  static void sendEvent(const std::string& eventName, const std::map<std::string, std::string>& eventValues);
  static void updateServerUninstallToken(const std::string& token);
  static std::string UninstallToken();
  // Validates the purchase and sends it; the answer goes to `receiver`. The stand-in
  // has no validation server: without a key or signature it answers with an error.
  static void validateAndSendInAppPurchase(const std::string& publicKey, const std::string& signature,
                                           const std::string& purchaseData, const std::string& price,
                                           const std::string& currency,
                                           const std::map<std::string, std::string>& additionalParameters,
                                           IAppsFlyerValidateReceipt* receiver);
  static void AFLog(const std::string& tag, const std::string& message);
  // Parses a callback's JSON text into a map of texts; an unreadable text gives an empty map.
  static std::map<std::string, std::string> CallbackStringToDictionary(const std::string& text);
};

}  // namespace strikeline::sdk
