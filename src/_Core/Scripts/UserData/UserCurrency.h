// The player's balances, one per currency name. Saved as
//   {"list": {"Cash": {"id": 12, "name": "Cash", "value": 30}, "Gems": {"$type": "BigCurrency", ...}}}
#pragma once

#include <map>
#include <memory>
#include <string>

#include "_Core/Scripts/UserData/BigCurrency.h"
#include "_Core/Scripts/UserData/Currency.h"
#include "_Core/Scripts/UserData/SavedRecord.h"

using CurrencyList = std::map<std::string, std::unique_ptr<Currency>>;

namespace strikeline {
// Entries marked "$type": "BigCurrency" read back as BigCurrency, others as Currency.
template <>
struct FieldCodec<CurrencyList> {
  static void Read(const nlohmann::json& v, CurrencyList& out, ReadContext& ctx);
  static void Copy(const CurrencyList& s, CurrencyList& d, const CloneMap& map);
  static nlohmann::json Write(const CurrencyList& list);
};
}  // namespace strikeline

class UserCurrency : public SavedRecord<UserCurrency> {
  STRIKELINE_RECORD(UserCurrency)
 public:
  CurrencyList list;  // saved

  // The balance of that currency, or none.
  Currency* Get(const std::string& name) const;
  Currency* Cash() const { return Get("Cash"); }

  // Adds a balance at its initValue for every configured currency that has none
  // yet; balances already there stay as saved.
  void OnLoad() override;

  static void Reflect(strikeline::TypeBuilder<UserCurrency>& t);
};
