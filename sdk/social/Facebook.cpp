/*
 * Answers Facebook login, graph and image requests from a JSON fixture table. State() fills one
 * shared FBState on first use with the table, the login flag, the token and the hide callback, and
 * the static methods work on it. Init, LogInWithReadPermissions, API and RequestImage queue their
 * answers on the main thread, so the answers depend on the state when they run, not when they were
 * asked for. Init has to finish before IsLoggedIn can be true, and API answers with an error until
 * it is.
 */
#include "sdk/social/Facebook.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/util/AtomicFile.h"
#include "sdk/analytics/Outbox.h"
#include "sdk/core/MainThread.h"

namespace strikeline::sdk {

// Request keys are matched character for character, so "me/friends" and "/me/friends" are
// different entries. The raw string needs its "fixtures" delimiter because the key ending in
// height(128) puts a parenthesis right before a quote, which would end a plain raw string.
const char* Facebook::kDefaultFixtures = R"fixtures({
  "initSucceeds": true,
  "loggedInAtStart": false,
  "login": {"result": "success", "userId": "100000000000001", "permissions": ["public_profile", "email"]},
  "graph": {
    "/me?fields=id,name,picture.width(128).height(128)": {"raw": "{\"id\":\"100000000000001\",\"name\":\"Sam Bowler\",\"picture\":{\"data\":{\"url\":\"https://graph.facebook.com/v3.1/100000000000001/picture?width=128&height=128\"}}}"},
    "me/friends": {"raw": "{\"data\":[{\"id\":\"100000000000002\",\"name\":\"Alex Pins\"}],\"summary\":{\"total_count\":1}}"},
    "100000000000002/picture?g&width=120&height=120&redirect=false": {"texture": [120, 120]}
  },
  "images": {
    "https://graph.facebook.com/v3.1/100000000000001/picture?width=200&height=200": {"texture": [200, 200]},
    "https://graph.facebook.com/v3.1/100000000000002/picture?width=200&height=200": {"texture": [200, 200]}
  }
})fixtures";

namespace {

// Fixture fields by type: a field of the wrong type reads as its default, so a
// hand-written fixture file cannot stop the game.
bool Flag(const nlohmann::json& j, const char* key, bool fallback) {
  // contains has to come before the lookup: operator[] on a const json must not be given a missing
  // key.
  return j.is_object() && j.contains(key) && j[key].is_boolean() ? j[key].get<bool>() : fallback;
}
std::string Text(const nlohmann::json& j, const char* key, const std::string& fallback) {
  return j.is_object() && j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : fallback;
}
nlohmann::json Object(const nlohmann::json& j, const char* key) {
  // A missing or mistyped section becomes an empty object, so callers can look inside the result
  // without testing it first.
  return j.is_object() && j.contains(key) && j[key].is_object() ? j[key] : nlohmann::json::object();
}

struct FBState {
  bool initialized = false;
  bool initializing = false;
  // Can be true before start-up is done; IsLoggedIn also asks for initialized.
  bool loggedIn = false;
  bool fixturesLoaded = false;
  int activations = 0;
  nlohmann::json fixtures;
  std::optional<AccessToken> token;
  // What the last login call asked for; the token's permissions come from the fixtures instead.
  std::vector<std::string> requested;
  std::function<void(bool)> onHide;
};

FBState& State() {
  FBState& s = Runtime::Current().RunState<Facebook, FBState>();
  if (!s.fixturesLoaded) {
    // Set before loading, so a bad file is read and warned about once, not at every call.
    s.fixturesLoaded = true;
    // The built-in table goes in first, so a missing or unreadable file still leaves a usable one.
    // A good file replaces it whole: one holding only "login" answers every graph request with a
    // 404 error.
    s.fixtures = nlohmann::json::parse(Facebook::kDefaultFixtures);
    const auto file = Paths::DataDir() / "social" / "facebook.json";
    try {
      if (auto text = ReadFile(file)) {
        // With exceptions turned off, broken JSON gives a discarded value, which is no object and
        // so ends in the same warning as a wrong top-level type.
        nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
        if (j.is_object())
          s.fixtures = std::move(j);
        else
          Log::Warning("facebook: " + file.string() + " is not a JSON object; the built-in fixtures are used");
      }
    } catch (const std::exception& e) {
      Log::Warning(std::string("facebook: ") + e.what() + "; the built-in fixtures are used");
    }
    s.loggedIn = Flag(s.fixtures, "loggedInAtStart", false);
  }
  return s;
}

AccessToken TokenFromFixtures(const nlohmann::json& f) {
  AccessToken t;
  const nlohmann::json login = Object(f, "login");
  if (login.is_object()) {
    t.UserId = Text(login, "userId", "");
    if (login.contains("permissions") && login["permissions"].is_array())
      for (const auto& p : login["permissions"])
        if (p.is_string()) t.Permissions.push_back(p.get<std::string>());
  }
  return t;
}

// An entry's "error" wins over its other fields. An entry with no usable field still counts as a
// success, with an empty RawResult and no Texture.
GraphResult AnswerFrom(const nlohmann::json& table, const std::string& key) {
  GraphResult r;
  if (!table.is_object() || !table.contains(key) || !table[key].is_object()) {
    r.Error = "404 Not Found: " + key;
    return r;
  }
  const nlohmann::json& a = table[key];
  if (a.contains("error") && a["error"].is_string()) {
    r.Error = a["error"].get<std::string>();
    return r;
  }
  if (a.contains("raw") && a["raw"].is_string()) r.RawResult = a["raw"].get<std::string>();
  // A pair such as [120, 120] becomes a 120 by 120 texture with the request key as its source;
  // [120] or [120, 1.5] leaves Texture unset.
  if (a.contains("texture") && a["texture"].is_array() && a["texture"].size() == 2 &&
      a["texture"][0].is_number_integer() && a["texture"][1].is_number_integer())
    r.Texture = Texture2D{a["texture"][0].get<int>(), a["texture"][1].get<int>(), key};
  return r;
}

}  // namespace

bool Facebook::IsInitialized() { return State().initialized; }

void Facebook::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideUnity) {
  FBState& state = State();
  // Neither callback of a call made during start-up is kept. Once that start has been answered,
  // Init may run again and replaces onHide.
  if (state.initializing) {
    Log::Warning("facebook: Init while the SDK is starting; the first start's answer stands");
    return;
  }
  state.initializing = true;
  state.onHide = std::move(onHideUnity);
  MainThread::Get().Later(kInitFrames, [onInitComplete = std::move(onInitComplete)] {
    // The state is fetched afresh, so fixtures set between Init and this answer decide the
    // outcome.
    FBState& s = State();
    s.initializing = false;
    s.initialized = Flag(s.fixtures, "initSucceeds", true);
    if (s.initialized && s.loggedIn) s.token = TokenFromFixtures(s.fixtures);
    if (onInitComplete) onInitComplete();
  });
}

void Facebook::ActivateApp() { ++State().activations; }
int Facebook::Activations() { return State().activations; }

void Facebook::LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum,
                           const EventParams& parameters) {
  EventParams fields;
  // No value adds no field, while a value of 0 is still written.
  if (valueToSum) fields.emplace_back("value", static_cast<double>(*valueToSum));
  AnalyticsOutbox::Append(AnalyticsOutbox::kFacebook, logEvent, parameters, fields);
}

bool Facebook::IsLoggedIn() { return State().initialized && State().loggedIn; }
std::optional<AccessToken> Facebook::CurrentAccessToken() { return IsLoggedIn() ? State().token : std::nullopt; }

void Facebook::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                        std::function<void(const LoginResult&)> callback) {
  // Stored at once, so RequestedPermissions can be read before the login is answered.
  State().requested = permissions;
  MainThread::Get().Later(1, [callback = std::move(callback)] {
    FBState& s = State();
    LoginResult r;
    // Text other than "success" and "cancel" becomes the error message itself. Neither a cancel
    // nor an error touches an earlier login, and a cancel leaves Error empty, so callbacks have to
    // look at Cancelled too.
    const std::string outcome = Text(Object(s.fixtures, "login"), "result", "success");
    if (outcome == "success") {
      s.loggedIn = true;
      s.token = TokenFromFixtures(s.fixtures);
      r.RawResult = "{\"user_id\":\"" + s.token->UserId + "\"}";
    } else if (outcome == "cancel") {
      r.Cancelled = true;
    } else {
      r.Error = outcome;
    }
    if (callback) callback(r);
  });
}

std::vector<std::string> Facebook::RequestedPermissions() { return State().requested; }

std::string Facebook::GraphApiHost() { return "https://graph.facebook.com"; }

void Facebook::API(const std::string& query, HttpMethod /*method*/, std::function<void(const GraphResult&)> callback) {
  MainThread::Get().Later(1, [query, callback = std::move(callback)] {
    GraphResult r;
    // Login is checked when the answer is made: a login queued earlier that has run by then
    // counts.
    if (!IsLoggedIn())
      r.Error = "An active access token must be used to query information about the current user.";
    else
      r = AnswerFrom(Object(State().fixtures, "graph"), query);
    if (callback) callback(r);
  });
}

void Facebook::RequestImage(const std::string& url, std::function<void(const GraphResult&)> callback) {
  MainThread::Get().Later(1, [url, callback = std::move(callback)] {
    GraphResult r = AnswerFrom(Object(State().fixtures, "images"), url);
    // An entry with only "raw" is a success for API but an error here. Afterwards exactly one of
    // Error and Texture is set.
    if (!r.Error.empty() || !r.Texture) {
      if (r.Error.empty()) r.Error = "not an image: " + url;
      r.Texture.reset();
    }
    if (callback) callback(r);
  });
}

bool Facebook::SetFixtures(const std::string& json) {
  nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
  if (!j.is_object()) {
    Log::Warning("facebook: fixtures that are not a JSON object are refused");
    return false;
  }
  // The first State() call loads the default or file fixtures, so it must come before the
  // assignment, or that load would overwrite the new table.
  FBState& s = State();
  s.fixtures = std::move(j);
  s.loggedIn = Flag(s.fixtures, "loggedInAtStart", false);
  return true;
}

void Facebook::SimulateGameShown(bool shown) {
  if (State().onHide) State().onHide(shown);
}

}  // namespace strikeline::sdk
