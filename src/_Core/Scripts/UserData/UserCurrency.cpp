/*
 * Holds one owned balance per currency name and converts the list to and from JSON. Reading picks
 * the plain or big class for each entry from its type mark, and loading then adds the configured
 * currencies the save lacked. The codec also makes deep copies, so two lists never share a balance
 * object.
 */
#include "_Core/Scripts/UserData/UserCurrency.h"

#include "_Core/Scripts/Features/Currencies/CurrencySetting.h"
#include "engine/core/FieldCodec.h"

Currency* UserCurrency::Get(const std::string& name) const {
  auto it = list.find(name);
  return it == list.end() ? nullptr : it->second.get();
}

void UserCurrency::OnLoad() {
  for (const auto& config : CurrencySetting::Ins()->currencies) {
    // A saved balance wins over the configured one, and of two configurations with the same name
    // the first counts.
    if (!config || list.count(config->name)) continue;
    if (config->type == CurrencyType::BigCurrency)
      list.emplace(config->name, std::make_unique<BigCurrency>(*config));
    else if (config->type == CurrencyType::Currency)
      list.emplace(config->name, std::make_unique<Currency>(*config));
  }
}

namespace strikeline {

void FieldCodec<CurrencyList>::Read(const nlohmann::json& v, CurrencyList& out, ReadContext& ctx) {
  if (!v.is_object()) ctx.Fail("expected an object keyed by currency name");
  out.clear();
  for (auto it = v.begin(); it != v.end(); ++it) {
    JsonStep entry(ctx, it.key());
    const nlohmann::json& saved = it.value();
    if (!saved.is_object()) ctx.Fail("expected a currency object");
    std::string kind = "Currency";
    std::unique_ptr<Currency> made;
    std::unique_ptr<BigCurrency> big;
    // The type is found in a pass of its own, because it decides which class is made and how the
    // value field is read.
    for (auto field = saved.begin(); field != saved.end(); ++field) {
      if (field.key() != "$type") continue;
      JsonStep step(ctx, "$type");
      FieldCodec<std::string>::Read(field.value(), kind, ctx);
      // Only the big kind is ever marked; a plain currency has no type field, and any other mark
      // is refused.
      if (kind != BigCurrency::kSavedType) ctx.Fail("unknown kind of currency '" + kind + "'");
    }
    if (kind == BigCurrency::kSavedType)
      big = std::make_unique<BigCurrency>();
    else
      made = std::make_unique<Currency>();
    // One of the two pointers is set, and the shared id and name are written through this base
    // reference.
    Currency& c = big ? static_cast<Currency&>(*big) : *made;
    for (auto field = saved.begin(); field != saved.end(); ++field) {
      JsonStep step(ctx, field.key());
      if (field.key() == "$type") continue;
      if (field.key() == "id") {
        FieldCodec<int>::Read(field.value(), c.id, ctx);
      } else if (field.key() == "name") {
        FieldCodec<std::string>::Read(field.value(), c.name, ctx);
      } else if (field.key() == "value" && big) {
        // A big balance is saved as a string of digits such as "1200", a plain one as a number
        // such as 30.
        std::string digits;
        FieldCodec<std::string>::Read(field.value(), digits, ctx);
        try {
          big->SetBalance(BigNumber::Parse(digits));
        } catch (const std::invalid_argument&) {
          ctx.Fail("expected the decimal digits of a whole number");
        }
      } else if (field.key() == "value") {
        double balance = 0;
        FieldCodec<double>::Read(field.value(), balance, ctx);
        // A balance is never below 0: a negative one is damage, as a negative item amount is.
        if (balance < 0) ctx.Fail("a balance of 0 or more");
        c.value = balance < 0 ? 0 : balance;
      } else {
        ctx.Fail("unknown field of a currency");
      }
    }
    // The entry is filed under its JSON key, not under the name field read inside it.
    out.emplace(it.key(), big ? std::unique_ptr<Currency>(std::move(big)) : std::move(made));
  }
}

void FieldCodec<CurrencyList>::Copy(const CurrencyList& s, CurrencyList& d, const CloneMap&) {
  d.clear();
  // Clone keeps the concrete class, so a big balance stays big; empty pointers are left out.
  for (const auto& [name, currency] : s)
    if (currency) d.emplace(name, currency->Clone());
}

nlohmann::json FieldCodec<CurrencyList>::Write(const CurrencyList& list) {
  // Starts as an object because a default JSON value is null, which Read would refuse for an empty
  // list.
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [name, currency] : list)
    if (currency) out[name] = currency->ToSaved();
  return out;
}

}  // namespace strikeline

void UserCurrency::Reflect(strikeline::TypeBuilder<UserCurrency>& t) { t.Field("list", &UserCurrency::list); }
