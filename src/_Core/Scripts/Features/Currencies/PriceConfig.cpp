/*
 * Resolves the currency name afresh on each call, keeping no pointer.
 */
#include "_Core/Scripts/Features/Currencies/PriceConfig.h"

#include "_Core/Scripts/Features/Currencies/CurrencySetting.h"

CurrencyConfig* PriceConfig::Currency() const { return CurrencySetting::Ins()->Find(currency); }
