// The saved level number, kept up to date while enabled (scope "level").
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/core/IObserver.h"

class UIUserLevel : public strikeline::Behaviour, public IObserver {
  STRIKELINE_TYPE(UIUserLevel)
 public:
  strikeline::Ref<strikeline::Text> levelText;

  void OnNotify(IObservable* data, const std::vector<std::string>& scopes) override;

  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(strikeline::TypeBuilder<UIUserLevel>& t);
};
