// The settings dialog ("Setting"): the music and sound-effect switches. A
// press flips the knob to the other side and swaps the on/off images in
// 0.3 s; presses during that animation are ignored. The music setting changes
// when the animation ends, the effect setting at once.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/Dialog.h"

class SettingDialog : public Dialog {
  STRIKELINE_TYPE(SettingDialog)
 public:
  static constexpr float kShowFade = 0.1f;    // s
  static constexpr float kSwitchTime = 0.3f;  // s
  static constexpr float kDimmed = 0.5f;      // alpha of the image that does not match

  strikeline::Ref<strikeline::Image> musicOnSprite, musicOffprite, sfxOnSprite, sfxOffprite;
  strikeline::Ref<strikeline::RectTransform> musicNode, sfxNode;  // the knobs
  bool isDoingMusicAnim = false;
  bool isDoingSoundAnim = false;
  // Scene data: the buttons whose clicks the dialog takes.
  strikeline::Ref<strikeline::Button> musicBtn, sfxBtn, closeBtn;

  void OnWillShow(const Params& params) override;
  void OnToggleMusic();
  void OnToggleSFX();
  void CloseSetting() { Hide(); }

  void Awake() override;

  static void Reflect(strikeline::TypeBuilder<SettingDialog>& t);
};
