/*
 * Presents the result of a finished level and leads out of it. OnWillShow takes the level
 * controller from the parameters and derives the panel, pin counts, stars, payout and jingle from
 * it. The buttons wired in Awake each show the main menu and then have the broker load the level;
 * next also updates the save, and does so before the load. The native ad is requested at the end
 * of a showing and hidden on creation and when the view hides.
 */
#include "gameplay/screens/EndGameView.h"

#include <algorithm>

#include "_Core/Scripts/UserData/UserCurrency.h"
#include "ads/AdsManager.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "framework/audio/MusicController.h"
#include "framework/ui/ViewManager.h"
#include "gameplay/GameBroker.h"
#include "gameplay/GameManager.h"
#include "gameplay/UserSaveData.h"
#include "services/TrackingManager.h"

using strikeline::Log;

void EndGameView::Awake() {
  // The click handlers hold this Ref and test it, so a click that arrives once the view is gone
  // does nothing.
  const strikeline::Ref<EndGameView> self(this);
  View::Awake();
  HideNativeAds();
  if (auto* b = nextBtn.get())
    b->onClick += [self] {
      if (self) self->PlayNext();
    };
  if (auto* b = retryBtn.get())
    b->onClick += [self] {
      if (self) self->Retry();
    };
  if (auto* b = homeBtn.get())
    b->onClick += [self] {
      if (self) self->GoHome();
    };
}

void EndGameView::HideNativeAds() {
  if (auto* native = AdsAdmobNative.get()) native->HideNativeAds();
}

void EndGameView::OnWillShow(const Params& params) {
  View::OnWillShow(params);
  // Reset before the parameter check, so a showing that fails there reports 0 and not the previous
  // payout.
  paidCoins_ = 0;
  ::GameManager* const* gm = params.empty() ? nullptr : std::any_cast<::GameManager*>(&params[0]);
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, so an absent,
  // wrongly typed or null controller ends here with the panels untouched.
  if (!gm || !*gm) {
    Log::Error("EndGameView - the first parameter must be the GameManager");
    return;
  }
  gameManager_ = *gm;
  ::GameManager& level = **gm;
  const bool win = level.Win();
  if (auto* n = winNode.get()) n->SetActive(win);
  if (auto* n = loseNode.get()) n->SetActive(!win);
  // Entries that test false are skipped: a list of 10 with 7 empty gives 3.
  const auto standing =
      std::count_if(level.bowlings.begin(), level.bowlings.end(), [](const auto& pin) { return pin; });
  if (auto* t = pinsLeftText.get()) t->text = std::to_string(standing);
  // The wording follows the total, not the pins standing: 1 gives "OF 1 PIN LEFT", 10 gives "OF 10
  // PINS LEFT".
  if (auto* t = pinsTotalText.get())
    t->text = "OF " + std::to_string(level.BowlingCount()) + (level.BowlingCount() == 1 ? " PIN LEFT" : " PINS LEFT");

  if (auto* stars = starController.get()) {
    stars->maxStar = level.Star();
    stars->PlayStar(1);
  }

  // Hidden first, so a loss or a win without coins does not keep the node from an earlier showing.
  if (auto* n = coinNode.get()) n->SetActive(false);
  const int coins = level.GetCoin();
  if (coins > 0 && win) {
    if (auto* t = coinText.get()) t->text = std::to_string(coins);
    if (auto* t = diamondText.get()) {
      const int diamonds = level.DiamondCount();  // one coin each
      t->gameObject().SetActive(diamonds > 0);
      t->text = "+" + std::to_string(diamonds) + " FOR " + std::to_string(diamonds) +
                (diamonds == 1 ? " DIAMOND" : " DIAMONDS");
    }
    if (auto* n = coinNode.get()) n->SetActive(true);
    if (auto* currencies = UserCurrency::Ins())
      if (Currency* cash = currencies->Cash()) {
        cash->AddValue(static_cast<double>(coins), true);
        // Set only once the currency was found, so it stays 0 when there was nothing to pay into.
        paidCoins_ = coins;
      }
  }

  if (auto* music = MusicController::Ins()) music->StopMenuMusic();
  if (auto* jingle = (win ? sfxWin : sfxLose).get()) jingle->Play();
  if (auto* native = AdsAdmobNative.get()) native->LoadAndShowNativeAds();
}

void EndGameView::OnWillHide() {
  View::OnWillHide();
  HideNativeAds();
}

void EndGameView::PlayNext() {
  UserSaveData* save = UserSaveData::Ins();
  if (save) save->UpdateNextLevel();
  if (auto* views = ViewManager::Ins()) views->Show("MainMenu");
  if (auto* broker = GameBroker::Ins()) broker->LoadLevel();
  // Read after the update, so the ad threshold applies to the new level: 3 asks for an
  // interstitial, 2 does not. Without a save the 0 stays below it.
  const int level = save ? save->level : 0;
  if (auto* tracking = TrackingManager::Ins()) tracking->sendTrackingLevelStart(level);
  if (level >= kNextInterstitialFrom)
    if (auto* ads = AdsManager::Ins()) ads->ShowInterstitial(true, {});
}

void EndGameView::GoHome() {
  if (auto* views = ViewManager::Ins()) views->Show("MainMenu");
  if (auto* broker = GameBroker::Ins()) broker->LoadLevel();
}

void EndGameView::Retry() {
  if (auto* views = ViewManager::Ins()) views->Show("MainMenu");
  if (auto* broker = GameBroker::Ins()) broker->LoadLevel();
  UserSaveData* save = UserSaveData::Ins();
  // The save is not advanced here, so a retry at saved level 1 shows no interstitial and one at 2
  // asks for it.
  if (save && save->level >= kRetryInterstitialFrom)
    if (auto* ads = AdsManager::Ins()) ads->ShowInterstitial(true, {});
}

void EndGameView::Reflect(strikeline::TypeBuilder<EndGameView>& t) {
  ReflectBase(t);
  t.Field("coinNode", &EndGameView::coinNode)
      .Field("coinText", &EndGameView::coinText)
      .Field("diamondText", &EndGameView::diamondText)
      .Field("winNode", &EndGameView::winNode)
      .Field("loseNode", &EndGameView::loseNode)
      .Field("starController", &EndGameView::starController)
      .Field("sfxWin", &EndGameView::sfxWin)
      .Field("sfxLose", &EndGameView::sfxLose)
      .Field("AdsAdmobNative", &EndGameView::AdsAdmobNative)
      .Field("nextBtn", &EndGameView::nextBtn)
      .Field("retryBtn", &EndGameView::retryBtn)
      .Field("homeBtn", &EndGameView::homeBtn)
      .Field("pinsLeftText", &EndGameView::pinsLeftText)
      .Field("pinsTotalText", &EndGameView::pinsTotalText);
}
