// The authored currencies ("CurrencySetting.json"). A configuration that lists none
// gets one currency "Cash" when first reached, so there is always at least one.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "_Core/Scripts/Features/Currencies/CurrencyConfig.h"
#include "engine/core/Reflection.h"
#include "framework/core/SingletonScriptObject.h"

class CurrencySetting : public SingletonScriptObject<CurrencySetting> {
  STRIKELINE_TYPE(CurrencySetting)
 public:
  // In authored order; shared so that balances can keep their configuration.
  std::vector<std::shared_ptr<CurrencyConfig>> currencies;

  // Called when the asset is first reached.
  void Init();

  // The first configuration with that id (or exactly that name), or none.
  CurrencyConfig* Find(int id) const;
  CurrencyConfig* Find(const std::string& name) const;
  std::shared_ptr<CurrencyConfig> FindShared(int id) const;

  static void Reflect(strikeline::TypeBuilder<CurrencySetting>& t);
};
