/*
 * Each LogEvent overload packs its arguments into an EventParams list and hands it to Send, which
 * appends one entry to the Firebase outbox. The collection switch, user properties and session
 * timeout take a separate path: they are stored in state belonging to the current run and read
 * back through their accessors.
 */
#include "sdk/firebase/FirebaseAnalytics.h"

#include <map>

#include "engine/core/Runtime.h"
#include "sdk/analytics/Outbox.h"

namespace strikeline::sdk::firebase {
namespace {
struct AnalyticsState {
  bool collection = false;
  std::map<std::string, std::string> properties;
  // In seconds: 1800 is 30 minutes.
  int64_t sessionTimeout = 1800;
};
// Looked up on each call instead of being kept in a static, so the values follow whichever run is
// current.
AnalyticsState& State() { return Runtime::Current().RunState<FirebaseAnalytics, AnalyticsState>(); }
void Send(const std::string& name, EventParams params) {
  AnalyticsOutbox::Append(AnalyticsOutbox::kFirebase, name, params);
}
}  // namespace

void FirebaseAnalytics::LogEvent(const std::string& name) { Send(name, {}); }
void FirebaseAnalytics::LogEvent(const std::string& name, const std::string& parameterName, int64_t parameterValue) {
  Send(name, {{parameterName, parameterValue}});
}
void FirebaseAnalytics::LogEvent(const std::string& name, const std::string& parameterName, double parameterValue) {
  Send(name, {{parameterName, parameterValue}});
}
void FirebaseAnalytics::LogEvent(const std::string& name, const std::string& parameterName,
                                 const std::string& parameterValue) {
  Send(name, {{parameterName, parameterValue}});
}
void FirebaseAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
  EventParams params;
  // Order and repeated names are kept: two parameters both named "level" become two entries, since
  // nothing is merged here.
  for (const Parameter& p : parameters) params.emplace_back(p.name, p.value);
  Send(name, params);
}

void FirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled) { State().collection = enabled; }
bool FirebaseAnalytics::AnalyticsCollectionEnabled() { return State().collection; }
void FirebaseAnalytics::SetUserProperty(const std::string& name, const std::string& property) {
  // Setting a name again replaces its earlier value.
  State().properties[name] = property;
}
std::string FirebaseAnalytics::UserProperty(const std::string& name) {
  // find rather than operator[], so that asking for an unset name does not add it; the caller gets
  // "" both for an unset property and for one set to "".
  auto it = State().properties.find(name);
  return it == State().properties.end() ? "" : it->second;
}
void FirebaseAnalytics::SetSessionTimeoutDuration(int64_t seconds) { State().sessionTimeout = seconds; }
int64_t FirebaseAnalytics::SessionTimeoutSeconds() { return State().sessionTimeout; }

}  // namespace strikeline::sdk::firebase
