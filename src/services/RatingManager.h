// Opens the game's page in the device's app store so the player can rate it.
#pragma once

#include <functional>
#include <string>

#include "framework/core/SingletonMono.h"

class RatingManager : public SingletonMono<RatingManager> {
  STRIKELINE_TYPE(RatingManager)
 public:
  std::string iosAppId = "0000000000";  // setting of the other platform's store; not read here

  // `gameId` is not used; `rateCB` (may be empty) runs right after the page is asked for.
  void showRating(const std::string& gameId, std::function<void()> rateCB);

  void Awake() override;

  static void Reflect(strikeline::TypeBuilder<RatingManager>& t);
};
