/*
 * Keeps held items in a map by id, with a separate id list for display order and pointer lists by
 * item type. Loading matches the map to the configuration and rebuilds both lists; later additions
 * go through Hold, which keeps all three in step.
 */
#include "_Core/Scripts/UserData/UserInventory.h"

#include <algorithm>
#include <string>

#include "_Core/Scripts/Features/Items/ItemSetting.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "framework/core/FieldCodecs.h"

std::vector<Item*> UserInventory::Items() {
  std::vector<Item*> out;
  out.reserve(order_.size());
  for (int id : order_)
    if (auto it = items.find(id); it != items.end()) out.push_back(&it->second);
  return out;
}

void UserInventory::OnLoad() {
  ItemSetting* setting = ItemSetting::Ins();
  // Items without a configuration are dropped first, before the pointer lists are rebuilt below.
  std::erase_if(items, [setting](const auto& entry) { return setting->Find(entry.first) == nullptr; });
  // An item absent from the save is added only if its init is above 0; a held one keeps its saved
  // amount.
  for (const auto& config : setting->items)
    if (config && config->init > 0 && !items.count(config->id)) items.emplace(config->id, Item(*config));

  // The saved map keeps no order, so held items come in configuration order.
  order_.clear();
  itemTypeMap.clear();
  for (const auto& config : setting->items)
    if (config && items.count(config->id) && std::find(order_.begin(), order_.end(), config->id) == order_.end())
      order_.push_back(config->id);
  for (int id : order_) {
    Item& item = items.at(id);
    if (ItemConfig* config = item.Config()) FindAllByType(config->type).push_back(&item);
  }
}

std::vector<Item*>& UserInventory::FindAllByType(ItemType type) { return itemTypeMap[type]; }

Item* UserInventory::Find(int itemId) {
  auto it = items.find(itemId);
  return it == items.end() ? nullptr : &it->second;
}

// The id must not be held yet: emplace would keep the old item, yet order_ and the type list would
// name it twice. New items come last until the next load restores configuration order.
Item& UserInventory::Hold(Item item) {
  const int id = item.id;
  Item& held = items.emplace(id, std::move(item)).first->second;
  order_.push_back(id);
  if (ItemConfig* config = held.Config()) FindAllByType(config->type).push_back(&held);
  return held;
}

Item* UserInventory::FindOrCreate(int itemId) {
  if (Item* held = Find(itemId)) return held;
  ItemConfig* config = ItemSetting::Ins()->Find(itemId);
  if (!config) {
    strikeline::Log::Error("UserInventory: no item configuration has the id " + std::to_string(itemId));
    return nullptr;
  }
  return &Hold(Item(*config));
}

// An id without a configuration changes nothing and notifies nobody.
void UserInventory::AddItem(int id, int amount) {
  Item* item = FindOrCreate(id);
  if (!item) return;
  item->AddAmount(amount);
  dirty = true;
  Notify({std::to_string(item->id)});
}

// Called by ReadSaved once the fields are filled. An amount of -3 on item 7 fails under the path
// items, 7, amount.
void UserInventory::CheckSaved(const UserInventory& record, strikeline::ReadContext& ctx) {
  for (const auto& [key, item] : record.items) {
    if (item.amount >= 0) continue;
    strikeline::JsonStep items(ctx, "items");
    strikeline::JsonStep entry(ctx, std::to_string(key));
    strikeline::JsonStep amount(ctx, "amount");
    ctx.Fail("an amount of 0 or more");
  }
}

void UserInventory::Reflect(strikeline::TypeBuilder<UserInventory>& t) { t.Field("items", &UserInventory::items); }
