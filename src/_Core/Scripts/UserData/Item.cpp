/*
 * Ties a held item to its configuration by id, clamps changes of its amount to the range from 0 to
 * the largest double, and names the two fields that are saved.
 */
#include "_Core/Scripts/UserData/Item.h"

#include <cmath>
#include <limits>

#include "_Core/Scripts/Features/Items/ItemSetting.h"
#include "engine/core/FieldCodec.h"

ItemConfig* Item::Config() {
  if (!_config) _config = ItemSetting::Ins()->FindShared(id);
  return _config.get();
}

ObjectAttribute* Item::Attr(const std::string& attr) {
  ItemConfig* config = Config();
  return config ? config->Attr(attr) : nullptr;
}

void Item::AddAmount(double value) {
  // From an amount of 5, adding -8 sums to -3, which is kept as 0.
  const double sum = amount + value;
  // NaN and negatives give 0; +infinity the largest double, as JSON has no infinity.
  amount = std::isnan(sum) || sum <= 0 ? 0 : std::min(sum, std::numeric_limits<double>::max());
}

void Item::Reflect(strikeline::TypeBuilder<Item>& t) { t.Field("id", &Item::id).Field("amount", &Item::amount); }
