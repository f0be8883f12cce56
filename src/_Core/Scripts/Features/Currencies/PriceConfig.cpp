/*
 * Resolves a price's currency by name afresh on each call; a name that no currency has gives null,
 * which callers must check.
 */
#include "_Core/Scripts/Features/Currencies/PriceConfig.h"

#include "_Core/Scripts/Features/Currencies/CurrencySetting.h"
#include "engine/core/FieldCodec.h"

CurrencyConfig* PriceConfig::Currency() const { return CurrencySetting::Ins()->Find(currency); }

void PriceConfig::Reflect(strikeline::TypeBuilder<PriceConfig>& t) {
  t.Field("currency", &PriceConfig::currency).Field("value", &PriceConfig::value);
}
