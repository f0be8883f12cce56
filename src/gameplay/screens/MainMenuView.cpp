/*
 * Turns button clicks into view changes and a game start, and prepares the menu each time it
 * shows. Awake hooks up the clicks; OnWillShow hides the shared backdrop, then handles the music
 * and the banner. Singletons and buttons are tested before use, so a missing one drops only its
 * own step.
 */
#include "gameplay/screens/MainMenuView.h"

#include "ads/AdsManager.h"
#include "engine/core/FieldCodec.h"
#include "framework/audio/MusicController.h"
#include "framework/ui/ViewManager.h"
#include "gameplay/GameBroker.h"
#include "gameplay/screens/SoundSettingProbe.h"

void MainMenuView::Awake() {
  // The click handlers capture this Ref and test it, so a click that comes after the view is gone
  // does nothing.
  const strikeline::Ref<MainMenuView> self(this);
  View::Awake();
  if (auto* b = startBtn.get())
    b->onClick += [self] {
      if (self) self->StartGame();
    };
  if (auto* b = settingBtn.get())
    b->onClick += [self] {
      if (self) self->ShowDialog("Setting");
    };
  if (auto* b = shopBtn.get())
    b->onClick += [self] {
      if (self) self->GoToView("Shop");
    };
  if (auto* b = luckySpinBtn.get())
    b->onClick += [self] {
      if (self) self->ShowDialog("LuckySpin");
    };
}

void MainMenuView::OnWillShow(const Params& params) {
  View::OnWillShow(params);
  if (auto* views = ViewManager::Ins())
    if (auto* backdrop = views->background.get()) backdrop->Hide(true);
  if (auto* music = MusicController::Ins()) {
    // Only starting the track depends on the settings asset; the fade below is requested either
    // way.
    if (SoundSettingAvailable()) music->PlayMenuMusic();
    // Through the controller, so that with the music switch off the music stays silent.
    music->FadeMusicVolume(kMusicVolume, kMusicFade);
  }
  if (auto* ads = AdsManager::Ins()) ads->ShowBanner();
}

void MainMenuView::StartGame() {
  if (auto* broker = GameBroker::Ins()) broker->StartGame();
}

void MainMenuView::Reflect(strikeline::TypeBuilder<MainMenuView>& t) {
  ReflectBase(t);
  t.Field("startBtn", &MainMenuView::startBtn)
      .Field("settingBtn", &MainMenuView::settingBtn)
      .Field("shopBtn", &MainMenuView::shopBtn)
      .Field("luckySpinBtn", &MainMenuView::luckySpinBtn);
}
