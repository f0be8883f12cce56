/*
 * Registers a currency's own authored fields, after ReflectBase has dealt with those of BaseData.
 */
#include "_Core/Scripts/Features/Currencies/CurrencyConfig.h"

#include "engine/core/FieldCodec.h"

void CurrencyConfig::Reflect(strikeline::TypeBuilder<CurrencyConfig>& t) {
  ReflectBase(t);
  t.Field("type", &CurrencyConfig::type)
      .Field("icon", &CurrencyConfig::icon)
      .Field("initValue", &CurrencyConfig::initValue)
      .Field("hc", &CurrencyConfig::hc);
}
