// The in-game view ("Ingame"): the swing control, home and restart. Each
// showing brings the music to -10 dB over 2 s (only while the music switch
// is on) and enables the swing control; the first showing after a level load
// plays the camera intro first (swing camera, 1 s, back to the game camera),
// with the control and the buttons off until it is over. Home and restart
// are locked from the start of the run until the view is shown again.
#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "framework/deferred/Executer.h"
#include "framework/ui/View.h"
#include "gameplay/SwingController.h"

class GameBroker;

class IngameView : public View {
  STRIKELINE_TYPE(IngameView)
 public:
  static constexpr float kMusicFade = 2;      // s
  static constexpr float kMusicVolume = -10;  // dB
  static constexpr float kIntroPause = 1;     // s on the swing camera

  strikeline::Ref<strikeline::Button> homeBtn;
  strikeline::Ref<strikeline::Button> restartBtn;
  // Scene data; when none is given, the scene's swing control.
  strikeline::Ref<SwingController> swingController;
  std::unique_ptr<LateExe::Executer> executer;

  void OnWillShow(const Params& params) override;
  void OnWillHide() override;
  void OnGameStarted();
  // The restart button: the level loads again in place.
  void DoRestart();
  // The home button: back to the previous view, and the level loads again.
  void GoBack() override;

  bool IsPlayingIntro() const { return playingIntro_; }

  void Awake() override;

  static void Reflect(strikeline::TypeBuilder<IngameView>& t);

 private:
  void PlayIntro();
  void SetSwingActive(bool on);
  void SetButtonsInteractable(bool on);
  void Unsubscribe();

  strikeline::Ref<GameBroker> broker_;
  strikeline::ListenerId startedListener_ = 0;
  bool playingIntro_ = false;
};
