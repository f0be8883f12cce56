// The frame time and rate, smoothed, in a red label across the top of the
// screen: "12.3 ms (81 fps)". It counts and shows only while the log output
// is on, and, with cheatsOnly (the default), only in a build with cheats.
// The label is a Text of its own pixel-sized overlay canvas (made when first
// shown), so the window draws it like any UI; fpsText, when set, shows the
// same text.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

class FPSDisplay : public strikeline::Behaviour {
  STRIKELINE_TYPE(FPSDisplay)
 public:
  float deltaTime = 0;  // smoothed unscaled frame time, s
  strikeline::Ref<strikeline::Text> fpsText;
  bool cheatsOnly = true;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Whether the label is to be drawn now.
  bool Visible() const;
  std::string Label() const;
  // The label's height (and font size) in pixels for a screen of that height.
  static int LabelHeight(int screenHeight) { return screenHeight * 2 / 100; }
  // The one on screen, if any.
  static FPSDisplay* Shown();
  // Whether this build has its cheats on. The switch is authored above the
  // framework (ConstantDefine::cheatEnabled), so its layer hands this in;
  // unset, the cheats read as off. It may throw when the setting cannot be read.
  static void SetCheatsSwitch(bool (*cheatsOn)());
  // The overlay's label; none until first shown.
  strikeline::Text* OverlayLabel() const { return label_.get(); }

  static void Reflect(strikeline::TypeBuilder<FPSDisplay>& t);

 private:
  void ShowOverlay(bool on);
  strikeline::Ref<strikeline::GameObject> overlay_;
  strikeline::Ref<strikeline::Text> label_;
};
