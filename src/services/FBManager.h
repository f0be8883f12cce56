// Facebook: starts the SDK and sends app events, holding them back until the
// SDK is up (nothing is lost, they go out in order, one per physics step);
// the login button, the player's profile, friends and pictures.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <queue>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/core/SingletonMono.h"
#include "sdk/analytics/EventParams.h"
#include "sdk/social/Facebook.h"

class FBManager : public SingletonMono<FBManager> {
  STRIKELINE_TYPE(FBManager)
 public:
  using Texture2D = strikeline::sdk::Texture2D;
  using TextureCallback = std::function<void(const Texture2D&)>;

  strikeline::Ref<strikeline::Button> fbButton;  // scene data; may be absent
  std::queue<std::function<void()>> scheduledTracking;

  // Write-only callbacks.
  void SetLoginSuccessCallback(std::function<void()> cb) { s_loginSuccessCallback = std::move(cb); }
  void SetLoadProfileSuccessCallback(std::function<void()> cb) { s_loadProfileSuccessCallback = std::move(cb); }
  void SetGetLeaderboardCallback(std::function<void()> cb) { s_getLeaderboardCallback = std::move(cb); }
  void SetGetMyScoreCallback(std::function<void()> cb) { s_getMyScoreCallback = std::move(cb); }

  bool IsLogin() const;
  bool HavePublishActions() const;

  void Init();
  void LogAppEvent(const std::string& eventName, const strikeline::sdk::EventParams& parameters);
  void LogAppEvent(const std::string& eventName, int value);
  void AddScheduledTracking(std::function<void()> action);

  void Login();
  void AuthCallback(const strikeline::sdk::LoginResult& result);
  void getMyFBInfo();
  void GetMyFBInfoCallback(const strikeline::sdk::GraphResult& result);
  // The address inside a profile map's "picture" entry; none without one.
  static std::optional<std::string> DeserializePictureURL(const nlohmann::json& userObject);
  void LoadImgFromURL(const std::string& imgURL, TextureCallback callback);
  strikeline::Routine LoadImgEnumerator(std::string imgURL, TextureCallback callback);
  void GetFBProfiePicWithID(const std::string& facebookId, TextureCallback callback);
  static std::string getPictureQuery(const std::string& pID);
  void LoadFriendImgFromID(const std::string& userID, TextureCallback callback);
  void getFriendList();
  void GetFriendsCallback(const strikeline::sdk::GraphResult& result);
  void GetMyScore() {}
  void ShareTexture(const Texture2D& /*texture*/) {}

  void Awake() override;
  void FixedUpdate() override;

  static void Reflect(strikeline::TypeBuilder<FBManager>& t);

 private:
  void OnInitComplete();
  void OnHideUnity(bool isGameShown);
  void AfterLogin();

  std::function<void()> s_loginSuccessCallback;
  std::function<void()> s_loadProfileSuccessCallback;
  std::function<void()> s_getLeaderboardCallback;
  std::function<void()> s_getMyScoreCallback;
};
