/*
 * Looks currencies up by id or name and supplies the default one. Searches run through the list in
 * order and skip null entries, so the first match wins.
 */
#include "_Core/Scripts/Features/Currencies/CurrencySetting.h"

#include "engine/core/FieldCodec.h"
#include "framework/core/FieldCodecs.h"

void CurrencySetting::Init() {
  // Makes a repeated call harmless and leaves an authored list untouched.
  if (!currencies.empty()) return;
  auto cash = std::make_shared<CurrencyConfig>("Cash");
  cash->type = CurrencyType::Currency;
  cash->initValue = 0;
  cash->hc = true;
  currencies.push_back(std::move(cash));
}

std::shared_ptr<CurrencyConfig> CurrencySetting::FindShared(int id) const {
  for (const auto& c : currencies)
    if (c && c->id == id) return c;
  return nullptr;
}

// The temporary shared pointer ends here, but the list still owns the configuration, so the raw
// pointer stays valid while it is listed.
CurrencyConfig* CurrencySetting::Find(int id) const { return FindShared(id).get(); }

CurrencyConfig* CurrencySetting::Find(const std::string& name) const {
  for (const auto& c : currencies)
    if (c && c->name == name) return c.get();
  return nullptr;
}

void CurrencySetting::Reflect(strikeline::TypeBuilder<CurrencySetting>& t) {
  t.Field("currencies", &CurrencySetting::currencies);
}
