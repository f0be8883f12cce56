// The authored wheels ("SpinSetting.json"), reached through Ins().
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "_Core/Scripts/Features/LuckySpin/SpinConfig.h"
#include "engine/core/Reflection.h"
#include "framework/core/SingletonScriptObject.h"

class SpinSetting : public SingletonScriptObject<SpinSetting> {
  STRIKELINE_TYPE(SpinSetting)
 public:
  std::vector<SpinConfig> spins;

  // The first wheel with that id, or none.
  SpinConfig* Find(int spinId);

  static void Reflect(strikeline::TypeBuilder<SpinSetting>& t);
};
