/*
 * Wraps the Facebook SDK for login, app events, friends and pictures. Init brings the SDK up, and
 * events logged before that wait in scheduledTracking until FixedUpdate sends them. A login
 * started by the button passes through AuthCallback, while a session already present at start-up
 * goes from OnInitComplete straight to AfterLogin; both end with the success callback and a hidden
 * button. Most SDK answers come back through a Ref that is tested first, since the manager may be
 * gone by then.
 */
#include "services/FBManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"

using strikeline::Log;
using strikeline::sdk::Facebook;

void FBManager::Awake() {
  strikeline::DontDestroyOnLoad(gameObject());
  strikeline::Ref<FBManager> self(this);
  if (auto* button = fbButton.get())
    button->onClick += [self] {
      if (self) self->Login();
    };
}

bool FBManager::IsLogin() const { return Facebook::IsLoggedIn(); }

// A missing login or token counts as no permission, so callers needn't test IsLogin first.
bool FBManager::HavePublishActions() const {
  if (!IsLogin()) return false;
  const auto token = Facebook::CurrentAccessToken();
  if (!token) return false;
  for (const std::string& p : token->Permissions)
    if (p == "publish_actions") return true;
  return false;
}

void FBManager::Init() {
  // On a repeated call the SDK is already up, so only the activation is reported and the
  // completion steps don't run again.
  if (Facebook::IsInitialized()) {
    Facebook::ActivateApp();
    return;
  }
  strikeline::Ref<FBManager> self(this);
  Facebook::Init(
      [self] {
        if (self) self->OnInitComplete();
      },
      [self](bool shown) {
        if (self) self->OnHideUnity(shown);
      });
}

void FBManager::OnInitComplete() {
  // The completion callback alone doesn't prove success, so the SDK's own state is asked before
  // anything else uses it.
  if (!Facebook::IsInitialized()) {
    Log::Info("Failed to Initialize the Facebook SDK");
    return;
  }
  Facebook::ActivateApp();
  // This path skips AuthCallback, so no profile request is made for a session that was already
  // there.
  if (Facebook::IsLoggedIn()) {
    Log::Info("FB Logged in when init");
    AfterLogin();
  }
  LogAppEvent("Start Game", strikeline::sdk::EventParams{});
}

// Game time stands still while the game is hidden and runs at normal speed once it is shown again.
void FBManager::OnHideUnity(bool isGameShown) { strikeline::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); }

void FBManager::LogAppEvent(const std::string& eventName, const strikeline::sdk::EventParams& parameters) {
  if (Facebook::IsInitialized()) {
    Facebook::LogAppEvent(eventName, std::nullopt, parameters);
    return;
  }
  // The name and parameters are copied into the closure because the caller's references end with
  // this call. Capturing this is enough here: the queue is a member, so its closures go when the
  // manager does.
  AddScheduledTracking([this, eventName, parameters] { LogAppEvent(eventName, parameters); });
}

void FBManager::LogAppEvent(const std::string& eventName, int value) {
  if (Facebook::IsInitialized()) {
    // The SDK takes a float, which holds whole numbers exactly up to 16,777,216; larger values may
    // be rounded.
    Facebook::LogAppEvent(eventName, static_cast<float>(value));
    return;
  }
  AddScheduledTracking([this, eventName, value] { LogAppEvent(eventName, value); });
}

void FBManager::AddScheduledTracking(std::function<void()> action) { scheduledTracking.push(std::move(action)); }

void FBManager::FixedUpdate() {
  if (scheduledTracking.empty() || !Facebook::IsInitialized()) return;
  // The action is moved out and removed before it runs, so it may push new work without disturbing
  // the entry being handled. Three waiting events need three FixedUpdate calls. An event logged
  // once the SDK is up doesn't join the queue and can go out ahead of those still waiting.
  std::function<void()> action = std::move(scheduledTracking.front());
  scheduledTracking.pop();
  // Calling an empty std::function throws, and AddScheduledTracking accepts one.
  if (action) action();
}

// Login and graph.

void FBManager::Login() {
  strikeline::Ref<FBManager> self(this);
  Facebook::LogInWithReadPermissions({"public_profile", "email"}, [self](const strikeline::sdk::LoginResult& r) {
    if (self) self->AuthCallback(r);
  });
}

void FBManager::AuthCallback(const strikeline::sdk::LoginResult& /*result*/) {
  // The SDK's login state decides, not the result passed in, so a failed login ends here just like
  // a cancelled one.
  if (!Facebook::IsLoggedIn()) {
    Log::Info("User cancelled login");
    return;
  }
  if (const auto token = Facebook::CurrentAccessToken()) {
    Log::Info(token->UserId);
    for (const std::string& p : token->Permissions) Log::Info(p);
  }
  getMyFBInfo();
  AfterLogin();
}

void FBManager::AfterLogin() {
  if (s_loginSuccessCallback) s_loginSuccessCallback();
  if (auto* button = fbButton.get()) button->gameObject().SetActive(false);
}

void FBManager::getMyFBInfo() {
  strikeline::Ref<FBManager> self(this);
  Facebook::API("/me?fields=id,name,picture.width(128).height(128)", strikeline::sdk::HttpMethod::GET,
                [self](const strikeline::sdk::GraphResult& r) {
                  if (self) self->GetMyFBInfoCallback(r);
                });
}

void FBManager::GetMyFBInfoCallback(const strikeline::sdk::GraphResult& /*result*/) {}

// Walks picture, data, url and gives up at the first missing level. An address that isn't a string
// comes back as its JSON text, so a null url gives "null" and not an empty optional.
std::optional<std::string> FBManager::DeserializePictureURL(const nlohmann::json& userObject) {
  if (!userObject.is_object() || !userObject.contains("picture")) return std::nullopt;
  const nlohmann::json& picture = userObject["picture"];
  if (!picture.is_object() || !picture.contains("data") || !picture["data"].is_object()) return std::nullopt;
  const nlohmann::json& data = picture["data"];
  if (!data.contains("url")) return std::nullopt;
  return data["url"].is_string() ? data["url"].get<std::string>() : data["url"].dump();
}

void FBManager::LoadImgFromURL(const std::string& imgURL, TextureCallback callback) {
  StartCoroutine(LoadImgEnumerator(imgURL, std::move(callback)));
}

// Both parameters are taken by value because the coroutine goes on after the caller has returned,
// when references could dangle.
strikeline::Routine FBManager::LoadImgEnumerator(std::string imgURL, TextureCallback callback) {
  // The request's callback and this coroutine share ownership of the slot, so a late answer still
  // has somewhere to go if the coroutine has already ended. An empty optional means no answer yet.
  auto answer = std::make_shared<std::optional<strikeline::sdk::GraphResult>>();
  Facebook::RequestImage(imgURL, [answer](const strikeline::sdk::GraphResult& r) { *answer = r; });
  while (!answer->has_value()) co_await strikeline::NextFrame{};
  const strikeline::sdk::GraphResult& r = **answer;
  if (!r.Error.empty()) {
    Log::Error(imgURL + "|" + r.Error);
    co_return;
  }
  // The callback runs only when a picture arrived; on an error or a missing texture the caller
  // hears nothing.
  if (callback && r.Texture) callback(*r.Texture);
}

void FBManager::GetFBProfiePicWithID(const std::string& facebookId, TextureCallback callback) {
  LoadImgFromURL(Facebook::GraphApiHost() + "/v3.1/" + facebookId + "/picture?width=200&height=200",
                 std::move(callback));
}

std::string FBManager::getPictureQuery(const std::string& pID) {
  return pID + "/picture?g&width=120&height=120&redirect=false";
}

void FBManager::LoadFriendImgFromID(const std::string& userID, TextureCallback callback) {
  const std::string query = getPictureQuery(userID);
  Log::Info("ZORVA - LoadFriendImgFromID " + query);
  // This closure doesn't hold the manager, so the callback can run after the manager is gone and
  // must guard whatever it captures itself.
  Facebook::API(query, strikeline::sdk::HttpMethod::GET,
                [userID, callback = std::move(callback)](const strikeline::sdk::GraphResult& r) {
                  if (!r.Error.empty()) {
                    Log::Error(r.Error + ": for friend " + userID);
                    return;
                  }
                  if (!r.Texture) {
                    Log::Info("LoadFriendImg: No Texture returned");
                    return;
                  }
                  if (callback) callback(*r.Texture);
                });
}

void FBManager::getFriendList() {
  strikeline::Ref<FBManager> self(this);
  Facebook::API("me/friends", strikeline::sdk::HttpMethod::GET, [self](const strikeline::sdk::GraphResult& r) {
    if (self) self->GetFriendsCallback(r);
  });
}

void FBManager::GetFriendsCallback(const strikeline::sdk::GraphResult& result) {
  Log::Info("GetFriendsCallback");
  if (!result.Error.empty()) {
    Log::Error(result.Error);
    return;
  }
  Log::Info(result.RawResult);
}

void FBManager::Reflect(strikeline::TypeBuilder<FBManager>& t) { t.Field("fbButton", &FBManager::fbButton); }
