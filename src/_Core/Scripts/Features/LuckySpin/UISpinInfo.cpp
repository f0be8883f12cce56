/*
 * Fills the odds table of a wheel and turns decorative objects. The container finds its wheel's
 * configuration by spinId, clears its children and makes one row per segment, handing each row the
 * segment and the current multiplier; the row then writes its own widgets. A new multiplier
 * rebuilds the whole table instead of editing rows. Spinner works apart from the table: it fixes
 * its speed once in Awake and applies it in each Update.
 */
#include "_Core/Scripts/Features/LuckySpin/UISpinInfo.h"

#include "_Core/Scripts/Features/LuckySpin/SpinSetting.h"
#include "_Core/Scripts/Features/LuckySpin/UISpinController.h"
#include "_Core/Scripts/Features/LuckySpin/UISpinItem.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/util/Format.h"
#include "engine/util/Random.h"
#include "framework/util/ObjectExtension.h"

using namespace strikeline;

std::string UISpinInfo::PercentText(float ratioPercent, bool showDecimal) {
  return showDecimal ? FormatPercent2(ratioPercent) : FormatPercentPad2(ratioPercent);
}

void UISpinInfo::SetData(const SpinItemConfig& data, float multiply) {
  if (icon) icon->sprite = data.icon.get();
  if (nameText) nameText->text = data.name;
  if (descriptionText) descriptionText->text = data.description;
  if (percentText) percentText->text = PercentText(data.ratioPercent, showDecimal);
  if (reward) {
    // This writes the plain amount into the badge, so it has to run before the multiplied text
    // replaces it below.
    reward->SetData(data.reward);
    // Written as the wheel writes it ("1,200"), at the wheel's multiplier.
    if (Text* amount = reward->amountText.get()) amount->text = UISpinItem::AmountText(data.reward.amount, multiply);
  }
}

SpinConfig* UISpinInfoContainer::Config() const {
  SpinSetting* setting = SpinSetting::Ins();
  return setting ? setting->Find(spinId) : nullptr;
}

void UISpinInfoContainer::Awake() {
  if (updateRuntime) UpdateChildren();
}

void UISpinInfoContainer::UpdateChildren() {
  // The old rows go before the lookup result is tested, so a missing configuration or template
  // leaves an empty table, not outdated odds.
  ObjectExtension::RemoveAllChildren(*this);
  const SpinConfig* config = Config();
  if (!rowTemplate || !config) return;
  for (const SpinItemConfig& item : config->spinItems)
    Instantiate(*rowTemplate, &transform())->SetData(item, multiply_);
}

void UISpinInfoContainer::SetMultiplyValue(float value) {
  // multiply_ starts at 1, so a first call with 1 makes no rows: a table with updateRuntime off
  // stays unfilled until another value arrives or UpdateChildren is called.
  if (value == multiply_) return;
  multiply_ = value;
  UpdateChildren();
}

void Spinner::Awake() {
  // An axis without padding draws nothing, so a decoration leaves the game's
  // random stream (and what a seed repeats) as it was.
  auto varied = [](float speed, float padding) {
    // A speed of 90 with padding 10 and a draw of 0.5 gives 95; the result stays within 80 to 100.
    return padding == 0 ? speed : speed + Random::Range(-1.0f, 1.0f) * padding;
  };
  // One statement a component: the draws come in x, y, z order with every compiler.
  _axis.x = varied(axis.x, axisPadding.x);
  _axis.y = varied(axis.y, axisPadding.y);
  _axis.z = varied(axis.z, axisPadding.z);
}

void Spinner::Update() {
  Transform& t = transform();
  // Scaling by the frame's time keeps the speed independent of frame rate: 90 degrees per second
  // over 0.02 s adds 1.8 degrees.
  t.SetLocalEulerAngles(t.localEulerAngles() + _axis * Time::deltaTime());
}

void UISpinInfo::Reflect(strikeline::TypeBuilder<UISpinInfo>& t) {
  t.Field("icon", &UISpinInfo::icon)
      .Field("nameText", &UISpinInfo::nameText)
      .Field("descriptionText", &UISpinInfo::descriptionText)
      .Field("percentText", &UISpinInfo::percentText)
      .Field("reward", &UISpinInfo::reward)
      .Field("showDecimal", &UISpinInfo::showDecimal);
}

void UISpinInfoContainer::Reflect(strikeline::TypeBuilder<UISpinInfoContainer>& t) {
  t.Field("spinId", &UISpinInfoContainer::spinId)
      .Field("rowTemplate", &UISpinInfoContainer::rowTemplate)
      .Field("updateRuntime", &UISpinInfoContainer::updateRuntime);
}

void Spinner::Reflect(strikeline::TypeBuilder<Spinner>& t) {
  t.Field("axis", &Spinner::axis).Field("axisPadding", &Spinner::axisPadding);
}
