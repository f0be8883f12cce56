// One held item: the id of its configuration and the amount held (never below 0).
#pragma once

#include <memory>
#include <string>

#include "_Core/Scripts/Features/Items/ItemConfig.h"
#include "engine/core/Reflection.h"

class Item {
  STRIKELINE_RECORD(Item)
 public:
  Item() = default;
  // `id` from the configuration, the amount at its `init`.
  explicit Item(const ItemConfig& item) : id(item.id), amount(item.init) {}

  int id = 0;         // saved
  double amount = 0;  // saved

  int Id() const { return id; }
  double Amount() const { return amount; }
  // The configuration with this id (ItemSetting); looked up until found, then kept.
  ItemConfig* Config();
  // The configuration's attribute of that name, or none (also without configuration).
  ObjectAttribute* Attr(const std::string& attr);
  // amount := the larger of 0 and amount + value.
  void AddAmount(double value);

  static void Reflect(strikeline::TypeBuilder<Item>& t);

 private:
  std::shared_ptr<ItemConfig> _config;
};
