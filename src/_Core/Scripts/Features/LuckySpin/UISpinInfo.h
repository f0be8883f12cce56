// The lucky spin's odds table: one row per segment of a wheel with its icon,
// name, description, chance and reward, the reward at the multiplier the wheel
// shows (tripled inside the premium window).
#pragma once

#include "_Core/Scripts/Features/LuckySpin/SpinConfig.h"
#include "_Core/Scripts/Features/Rewards/UIReward.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UISpinInfo : public strikeline::Behaviour {
  STRIKELINE_TYPE(UISpinInfo)
 public:
  strikeline::Ref<strikeline::Image> icon;
  strikeline::Ref<strikeline::Text> nameText;
  strikeline::Ref<strikeline::Text> descriptionText;
  strikeline::Ref<strikeline::Text> percentText;
  strikeline::Ref<UIReward> reward;
  bool showDecimal = true;

  void SetData(const SpinItemConfig& data, float multiply = 1);
  // "00.00%" with decimals, "00%" without.
  static std::string PercentText(float ratioPercent, bool showDecimal);

  static void Reflect(strikeline::TypeBuilder<UISpinInfo>& t);
};

class UISpinInfoContainer : public strikeline::Behaviour {
  STRIKELINE_TYPE(UISpinInfoContainer)
 public:
  int spinId = -1;
  strikeline::Ref<UISpinInfo> rowTemplate;
  bool updateRuntime = false;  // fill the table when created

  SpinConfig* Config() const;
  // Makes the rows again: one per segment, in order.
  void UpdateChildren();
  // The rewards shown times `value`; the rows are made again when it changes.
  void SetMultiplyValue(float value);
  float Multiply() const { return multiply_; }

  void Awake() override;

  static void Reflect(strikeline::TypeBuilder<UISpinInfoContainer>& t);

 private:
  float multiply_ = 1;
};

// Turns its object for ever, `axis` degrees per second about x, y and z, each
// varied once by up to `axisPadding`.
class Spinner : public strikeline::Behaviour {
  STRIKELINE_TYPE(Spinner)
 public:
  strikeline::Vector3 axis{0, 0, 0};
  strikeline::Vector3 axisPadding{0, 0, 0};

  strikeline::Vector3 Speed() const { return _axis; }

  void Awake() override;
  void Update() override;

  static void Reflect(strikeline::TypeBuilder<Spinner>& t);

 private:
  strikeline::Vector3 _axis{0, 0, 0};
};
