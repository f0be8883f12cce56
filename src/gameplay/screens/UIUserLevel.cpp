/*
 * Shows the saved level in a text label, rewriting it when the save record raises "level"; it
 * listens from enable to disable.
 */
#include "gameplay/screens/UIUserLevel.h"

#include "engine/core/FieldCodec.h"
#include "gameplay/UserSaveData.h"

void UIUserLevel::OnEnable() {
  if (auto* save = UserSaveData::Ins()) save->Subcribe(this, {"level"});
}

void UIUserLevel::OnDisable() {
  // With no runtime, or one that is quitting, the record is not looked up at all.
  if (!strikeline::Runtime::HasCurrent() || strikeline::Runtime::Current().quitting()) return;
  if (auto* save = UserSaveData::Ins()) save->Unsubcribe(this);
}

void UIUserLevel::OnNotify(IObservable*, const std::vector<std::string>&) {
  auto* save = UserSaveData::Ins();
  if (auto* t = levelText.get(); t && save) t->text = std::to_string(save->level);
}

void UIUserLevel::Reflect(strikeline::TypeBuilder<UIUserLevel>& t) { t.Field("levelText", &UIUserLevel::levelText); }
