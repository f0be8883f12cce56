/*
 * Feeds purchases, ad views and push tokens to the AppsFlyer SDK and logs what it answers. The
 * object outlives scene changes and starts the SDK from Start, passing itself as the receiver of
 * the callbacks further down. A store purchase takes its own route: ProcessPurchase unpacks the
 * receipt, a JSON object whose payload is a second JSON text, and hands the signature and data
 * over for validation. TrackPurchase is separate from that route and builds its event from its
 * arguments alone.
 */
#include "services/AppsFlyerTracking.h"

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/util/CharConv.h"

using strikeline::Log;
using strikeline::sdk::AppsFlyer;

namespace {
// A decimal number as the device writes it: the shortest text that reads back.
template <class F>
std::string DecimalText(F value) {
  char text[40];
  // The string is built from the range text to end, so no terminating zero is needed. If the
  // conversion reports an error, std::to_string takes over with its six fixed decimals: 1.75 then
  // reads "1.750000".
  const auto [end, ec] = strikeline::ToChars(text, text + sizeof text, value);
  return ec == std::errc() ? std::string(text, end) : std::to_string(value);
}
}  // namespace

void AppsFlyerTracking::Awake() { strikeline::DontDestroyOnLoad(gameObject()); }

void AppsFlyerTracking::Start() { InitSDK(); }

void AppsFlyerTracking::InitSDK() {
  // The key and the callback object have to be in place before startSDK runs, so this call comes
  // first.
  AppsFlyer::initSDK(AF_KEY, this);
  AppsFlyer::startSDK();
}

void AppsFlyerTracking::TrackPurchase(const std::string& itemName, const std::string& contentID,
                                      const std::string& contentType, float price, const std::string& currency,
                                      const std::string& orderID) {
  // The store keeps 30 percent: what the publisher earns is 70 percent of the price.
  const float revenue = price * 70 / 100;
  // The revenue is worked out in float, so no whole-number division cuts it: a price of 2.5 gives
  // 175 / 100, sent as "1.75" beside the full price "2.5".
  AppsFlyer::sendEvent("af_purchase", {{"af_revenue", DecimalText(revenue)},
                                       {"af_content_type", contentType},
                                       {"af_content_id", contentID},
                                       {"af_content", itemName},
                                       {"af_price", DecimalText(price)},
                                       {"af_currency", currency},
                                       {"af_quantity", "1"},
                                       {"af_order_id", orderID}});
}

void AppsFlyerTracking::trackAdView(const std::string& type) {
  AppsFlyer::sendEvent("af_ad_view", {{"af_adrev_ad_type", type}});
}

// FirebaseManager::OnTokenReceived calls this when Firebase Messaging delivers a registration
// token.
void AppsFlyerTracking::UninstallListener(const std::string& token) { AppsFlyer::updateServerUninstallToken(token); }

// Each path returns Complete, so the answer to the store doesn't depend on validation. AppsFlyer
// is called only for the consumable product, and only when the receipt's payload can be read.
strikeline::sdk::PurchaseProcessingResult AppsFlyerTracking::ProcessPurchase(
    const strikeline::sdk::PurchaseEventArgs& e) {
  Log::Info("ZORVA - AFTracking ProcessPurchase");
  const strikeline::sdk::Product& product = e.purchasedProduct;
  const std::string price = DecimalText(product.metadata.localizedPrice);
  const std::string currency = product.metadata.isoCurrencyCode;
  // A receipt without the expected entries fails here; the purchase is still answered as complete.
  const nlohmann::json receipt = nlohmann::json::parse(product.receipt, nullptr, false);
  const std::string transactionId =
      receipt.is_object() && receipt.contains("TransactionID") && receipt["TransactionID"].is_string()
          ? receipt["TransactionID"].get<std::string>()
          : "";
  (void)transactionId;
  if (product.definition.id != kProductIDConsumable) return strikeline::sdk::PurchaseProcessingResult::Complete;
  // The parse above is told not to throw: broken text yields a discarded value, for which
  // is_object is false. The contains test must come before the lookup, because [] on a const JSON
  // object is undefined for a missing key.
  if (!receipt.is_object() || !receipt.contains("Payload") || !receipt["Payload"].is_string()) {
    Log::Error("ZORVA - AFTracking ProcessPurchase: the receipt has no payload; not validated");
    return strikeline::sdk::PurchaseProcessingResult::Complete;
  }
  // The payload is a string that itself holds JSON, so it needs a parse of its own, again without
  // exceptions.
  const nlohmann::json payload = nlohmann::json::parse(receipt["Payload"].get<std::string>(), nullptr, false);
  // Gives empty text for an entry that is missing or not a string, where a plain get would throw
  // on the wrong type.
  auto text = [&](const char* key) {
    return payload.is_object() && payload.contains(key) && payload[key].is_string() ? payload[key].get<std::string>()
                                                                                    : std::string();
  };
  // A payload that parses to an array or a number stops here too, not just one that fails to
  // parse.
  if (!payload.is_object()) {
    Log::Error("ZORVA - AFTracking ProcessPurchase: the receipt's payload is not JSON; not validated");
    return strikeline::sdk::PurchaseProcessingResult::Complete;
  }
  AppsFlyer::validateAndSendInAppPurchase(AF_GOOGLE_KEY, text("signature"), text("json"), price, currency, {}, this);
  return strikeline::sdk::PurchaseProcessingResult::Complete;
}

void AppsFlyerTracking::OnInitialized() { Log::Info("ZORVA - AFTracking OnInitialized"); }
void AppsFlyerTracking::OnInitializeFailed(strikeline::sdk::InitializationFailureReason /*error*/) {
  Log::Info("ZORVA - AFTracking OnInitializeFailed");
}
void AppsFlyerTracking::OnPurchaseFailed(const strikeline::sdk::Product& /*product*/,
                                         strikeline::sdk::PurchaseFailureReason /*reason*/) {
  Log::Info("ZORVA - AFTracking OnPurchaseFailed");
}

void AppsFlyerTracking::onConversionDataSuccess(const std::string& conversionData) {
  AppsFlyer::AFLog("onConversionDataSuccess", conversionData);
  (void)AppsFlyer::CallbackStringToDictionary(conversionData);
}
void AppsFlyerTracking::onConversionDataFail(const std::string& error) {
  AppsFlyer::AFLog("onConversionDataFail", error);
}
void AppsFlyerTracking::onAppOpenAttribution(const std::string& attributionData) {
  AppsFlyer::AFLog("onAppOpenAttribution", attributionData);
  (void)AppsFlyer::CallbackStringToDictionary(attributionData);
}
void AppsFlyerTracking::onAppOpenAttributionFailure(const std::string& error) {
  AppsFlyer::AFLog("onAppOpenAttributionFailure", error);
}
void AppsFlyerTracking::didFinishValidateReceipt(const std::string& result) {
  AppsFlyer::AFLog("didFinishValidateReceipt", result);
}
void AppsFlyerTracking::didFinishValidateReceiptWithError(const std::string& error) {
  AppsFlyer::AFLog("didFinishValidateReceiptWithError", error);
}

// The strings are the names under which the scene data fills these fields, so renaming one means
// changing the stored data as well.
void AppsFlyerTracking::Reflect(strikeline::TypeBuilder<AppsFlyerTracking>& t) {
  t.Field("AF_KEY", &AppsFlyerTracking::AF_KEY)
      .Field("AF_GOOGLE_KEY", &AppsFlyerTracking::AF_GOOGLE_KEY)
      .Field("AF_IOS_APP_ID", &AppsFlyerTracking::AF_IOS_APP_ID);
}
