/*
 * Keeps AppsFlyer's start-up state for the current run and turns game events and purchase checks
 * into lines of the "appsflyer" outbox. The start-up and token calls only change a record held by
 * the current runtime. sendEvent and the purchase check append through AnalyticsOutbox without
 * consulting that record, so they write whether or not startSDK came first.
 */
#include "sdk/analytics/AppsFlyer.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "sdk/analytics/Outbox.h"

namespace strikeline::sdk {
namespace {

struct AFState {
  int inits = 0;
  bool started = false;
  std::string token;
  IAppsFlyerConversionData* receiver = nullptr;
};
// Looked up from the current runtime on each call instead of held in a static, so one run's count
// and token do not carry into another.
AFState& State() { return Runtime::Current().RunState<AppsFlyer, AFState>(); }

}  // namespace

void AppsFlyer::initSDK(const std::string& /*devKey*/, IAppsFlyerConversionData* receiver) {
  ++State().inits;
  State().receiver = receiver;
}
void AppsFlyer::startSDK() { State().started = true; }
bool AppsFlyer::Started() { return State().started; }
int AppsFlyer::InitCount() { return State().inits; }

void AppsFlyer::sendEvent(const std::string& eventName, const std::map<std::string, std::string>& eventValues) {
  EventParams params;
  // The map hands its keys over in sorted order, and each value stays text: "5" is written as a
  // JSON string, not a number.
  for (const auto& [k, v] : eventValues) params.emplace_back(k, v);
  AnalyticsOutbox::Append(AnalyticsOutbox::kAppsFlyer, eventName, params);
}

void AppsFlyer::updateServerUninstallToken(const std::string& token) { State().token = token; }
std::string AppsFlyer::UninstallToken() { return State().token; }

void AppsFlyer::validateAndSendInAppPurchase(const std::string& publicKey, const std::string& signature,
                                             const std::string& purchaseData, const std::string& price,
                                             const std::string& currency,
                                             const std::map<std::string, std::string>& /*additionalParameters*/,
                                             IAppsFlyerValidateReceipt* receiver) {
  // An incomplete purchase is answered without writing an event. Both answers are given before
  // this method returns, and a null receiver just gets none.
  if (publicKey.empty() || signature.empty() || purchaseData.empty()) {
    if (receiver) receiver->didFinishValidateReceiptWithError("validation failed: missing key, signature or data");
    return;
  }
  AnalyticsOutbox::Append(AnalyticsOutbox::kAppsFlyer, "af_purchase_validated",
                          {{"price", price}, {"currency", currency}});
  if (receiver) receiver->didFinishValidateReceipt("{\"status\":\"validated\"}");
}

void AppsFlyer::AFLog(const std::string& tag, const std::string& message) {
  Log::Info("AppsFlyer_Unity_v6 " + tag + ": " + message);
}

std::map<std::string, std::string> AppsFlyer::CallbackStringToDictionary(const std::string& text) {
  std::map<std::string, std::string> out;
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  // Parsing runs with exceptions off, so bad text arrives here as a discarded value; a valid array
  // or bare number also gives the empty map.
  if (!j.is_object()) return out;
  // Text is stored without its quotes, anything else as its JSON text: {"a":"x","n":3} gives a = x
  // and n = 3.
  for (auto it = j.begin(); it != j.end(); ++it) out[it.key()] = it->is_string() ? it->get<std::string>() : it->dump();
  return out;
}

}  // namespace strikeline::sdk
