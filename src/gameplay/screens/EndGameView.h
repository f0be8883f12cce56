// The end-of-level view ("EndGame"), shown by the level controller with
// itself as the first parameter. It shows the win or the loss panel and the
// stars, pays the level's coins into "Cash" on a win (a loss pays nothing,
// diamonds included), plays the jingle and asks for the native ad. Next
// advances the saved level; both next and retry go back to the main menu
// with the level reloaded, and may ask for an interstitial. The loss panel
// says how many pins were left and offers home beside retry: the main menu
// with the level reloaded, no interstitial.
#pragma once

#include "ads/AdsAdmobNative.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/View.h"
#include "gameplay/GameManager.h"
#include "gameplay/screens/StarController.h"

class EndGameView : public View {
  STRIKELINE_TYPE(EndGameView)
 public:
  // Interstitials are asked for from these saved levels on.
  static constexpr int kNextInterstitialFrom = 3;   // the level just reached
  static constexpr int kRetryInterstitialFrom = 2;  // the level being retried

  strikeline::Ref<strikeline::GameObject> coinNode;
  strikeline::Ref<strikeline::Text> coinText;
  // Under the coins: what the diamonds picked up gave ("+3 FOR 3 DIAMONDS"), hidden without any.
  strikeline::Ref<strikeline::Text> diamondText;
  strikeline::Ref<strikeline::GameObject> winNode;
  strikeline::Ref<strikeline::GameObject> loseNode;
  strikeline::Ref<StarController> starController;
  strikeline::Ref<strikeline::AudioSource> sfxWin;
  strikeline::Ref<strikeline::AudioSource> sfxLose;
  strikeline::Ref<::AdsAdmobNative> AdsAdmobNative;
  // Scene data: the buttons whose clicks the view takes (next on the win
  // panel, retry on the loss panel, as the layout places them).
  strikeline::Ref<strikeline::Button> nextBtn;
  strikeline::Ref<strikeline::Button> retryBtn;
  strikeline::Ref<strikeline::Button> homeBtn;      // on the loss panel
  strikeline::Ref<strikeline::Text> pinsLeftText;   // the pins still standing
  strikeline::Ref<strikeline::Text> pinsTotalText;  // "OF n PINS"

  // The level controller passed in when shown.
  ::GameManager* GameManager() const { return gameManager_.get(); }
  void SetGameManager(::GameManager* gm) { gameManager_ = gm; }
  // Coins paid by the last showing (0 on a loss).
  int PaidCoins() const { return paidCoins_; }

  void OnWillShow(const Params& params) override;
  void OnWillHide() override;
  void PlayNext();
  void Retry();
  void GoHome();

  void Awake() override;

  static void Reflect(strikeline::TypeBuilder<EndGameView>& t);

 private:
  void HideNativeAds();
  strikeline::Ref<::GameManager> gameManager_;
  int paidCoins_ = 0;
};
