// Stand-in for Firebase Analytics: events with no, one or several named
// parameters (the "firebase" outbox), the collection switch, user properties
// and the session timeout, with the service's published event and parameter names.
#pragma once

#include <string>
#include <vector>

#include "sdk/analytics/EventParams.h"

namespace strikeline::sdk::firebase {

// One named event parameter, whose constructor fixes the type the value is stored with: a 64-bit
// integer, a double or a string.
struct Parameter {
  std::string name;
  EventValue value;
  Parameter(std::string n, int64_t v) : name(std::move(n)), value(v) {}
  // Without this overload a plain int such as 3 would convert equally well to int64_t and double,
  // and the call would be ambiguous.
  Parameter(std::string n, int v) : name(std::move(n)), value(int64_t{v}) {}
  Parameter(std::string n, double v) : name(std::move(n)), value(v) {}
  Parameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
  // Builds a std::string from the text, so the parameter does not depend on the caller's buffer
  // afterwards; `v` must not be null.
  Parameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
};

// Everything is static, so callers need no instance; the values behind the accessors live with the
// current run.
class FirebaseAnalytics {
 public:
  // These names are conveniences: LogEvent takes any string and does not check it against them.
  static constexpr const char* kEventLevelStart = "level_start";
  static constexpr const char* kEventLevelUp = "level_up";
  static constexpr const char* kEventLevelEnd = "level_end";
  static constexpr const char* kEventEarnVirtualCurrency = "earn_virtual_currency";
  static constexpr const char* kEventSpendVirtualCurrency = "spend_virtual_currency";
  static constexpr const char* kParameterCharacter = "character";
  static constexpr const char* kParameterLevel = "level";
  static constexpr const char* kParameterValue = "value";
  static constexpr const char* kParameterVirtualCurrencyName = "virtual_currency_name";
  static constexpr const char* kParameterItemName = "item_name";

  static void LogEvent(const std::string& name);
  // Unlike Parameter, these overloads have no int form: a bare 5 fits int64_t and double equally
  // and does not compile, so pass int64_t{5} or 5.0.
  static void LogEvent(const std::string& name, const std::string& parameterName, int64_t parameterValue);
  static void LogEvent(const std::string& name, const std::string& parameterName, double parameterValue);
  static void LogEvent(const std::string& name, const std::string& parameterName, const std::string& parameterValue);
  // For several parameters, or for a mix of value types in one event; an empty vector logs the
  // same as the overload with only a name.
  static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);

  static void SetAnalyticsCollectionEnabled(bool enabled);
  // Reads false until collection has been enabled in the run.
  static bool AnalyticsCollectionEnabled();
  static void SetUserProperty(const std::string& name, const std::string& property);
  static std::string UserProperty(const std::string& name);
  static void SetSessionTimeoutDuration(int64_t seconds);
  static int64_t SessionTimeoutSeconds();
};

}  // namespace strikeline::sdk::firebase
