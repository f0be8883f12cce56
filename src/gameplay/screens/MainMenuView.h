// The main menu ("MainMenu"): the level waits behind it. Showing it starts
// the menu music, brings the music up to full over 2 s (only while the music
// switch is on) and asks for the banner. Start shows the in-game view.
#pragma once

#include "engine/ui/Button.h"
#include "framework/ui/View.h"

class MainMenuView : public View {
  STRIKELINE_TYPE(MainMenuView)
 public:
  static constexpr float kMusicFade = 2;    // s
  static constexpr float kMusicVolume = 0;  // dB

  // Scene data: the buttons whose clicks the view takes.
  strikeline::Ref<strikeline::Button> startBtn;
  strikeline::Ref<strikeline::Button> settingBtn;    // opens the "Setting" dialog
  strikeline::Ref<strikeline::Button> shopBtn;       // shows the "Shop" view
  strikeline::Ref<strikeline::Button> luckySpinBtn;  // opens the "LuckySpin" dialog

  void OnWillShow(const Params& params) override;
  // The start button: the GameBroker's StartGame(), if there is one.
  void StartGame();

  void Awake() override;

  static void Reflect(strikeline::TypeBuilder<MainMenuView>& t);
};
