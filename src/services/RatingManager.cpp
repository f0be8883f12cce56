#include "services/RatingManager.h"

#include "engine/core/Application.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Objects.h"

void RatingManager::Awake() { strikeline::DontDestroyOnLoad(gameObject()); }

void RatingManager::showRating(const std::string& /*gameId*/, std::function<void()> rateCB) {
  strikeline::Application::OpenURL("market://details?id=" + strikeline::Application::identifier());
  if (rateCB) rateCB();
}

void RatingManager::Reflect(strikeline::TypeBuilder<RatingManager>& t) {
  t.Field("iosAppId", &RatingManager::iosAppId);
}
