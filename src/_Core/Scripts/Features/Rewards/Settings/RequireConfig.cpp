/*
 * Creates and copies requirements field by field. Create starts from the first configured
 * currency, while the two clone methods start from an existing requirement and leave it unchanged.
 */
#include "_Core/Scripts/Features/Rewards/Settings/RequireConfig.h"

#include "_Core/Scripts/Features/Currencies/CurrencySetting.h"
#include "engine/core/FieldCodec.h"

RequireConfig RequireConfig::Create() {
  RequireConfig r;
  r.type = RequireType::UserCurrency;
  // Needs CurrencySetting to be available with at least one currency, as front() on an empty list
  // is undefined.
  r.requireId = CurrencySetting::Ins()->currencies.front()->id;
  r.require = 1;
  return r;
}

RequireConfig RequireConfig::Clone() const {
  RequireConfig r;
  r.type = type;
  r.action = action;
  r.requireId = requireId;
  r.require = require;
  r.bigRequire = bigRequire;
  return r;
}

RequireConfig RequireConfig::CloneWithUpgradeRequire() const {
  RequireConfig r = Clone();
  // A requirement of 5 becomes 6 in the copy; bigRequire does not follow.
  r.require += 1;
  return r;
}

void RequireConfig::Reflect(strikeline::TypeBuilder<RequireConfig>& t) {
  t.Field("type", &RequireConfig::type)
      .Field("requireId", &RequireConfig::requireId)
      .Field("action", &RequireConfig::action)
      .Field("require", &RequireConfig::require);
}
