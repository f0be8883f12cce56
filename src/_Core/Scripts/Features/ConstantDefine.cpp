/*
 * Finds authored item kinds by name and registers the project-wide constants as fields of their
 * configuration.
 */
#include "_Core/Scripts/Features/ConstantDefine.h"

#include "engine/core/FieldCodec.h"
#include "framework/core/FieldCodecs.h"

ItemDefine* ConstantDefine::FindItemByName(const std::string& name) {
  // Iterates by reference because the result points into itemDefines itself; adding or removing
  // kinds can invalidate a pointer obtained earlier.
  for (ItemDefine& d : itemDefines)
    if (d.name == name) return &d;
  return nullptr;
}

void ConstantDefine::Reflect(strikeline::TypeBuilder<ConstantDefine>& t) {
  t.Field("shows", &ConstantDefine::shows)
      .Field("actions", &ConstantDefine::actions)
      .Field("itemDefines", &ConstantDefine::itemDefines)
      .Field("requireTypes", &ConstantDefine::requireTypes)
      .Field("rewardTypes", &ConstantDefine::rewardTypes)
      .Field("cheatEnabled", &ConstantDefine::cheatEnabled)
      .Field("adsEnabled", &ConstantDefine::adsEnabled)
      .Field("constantPath", &ConstantDefine::constantPath)
      .Field("userCurrencyPath", &ConstantDefine::userCurrencyPath);
}
