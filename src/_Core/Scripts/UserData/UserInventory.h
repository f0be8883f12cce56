// What the player holds: one amount per item id. Saved as
//   {"items": {"1234": {"id": 1234, "amount": 1}, ...}}   (keys: the id as decimal text)
// Held items are never removed during a run; a load drops those whose configuration
// is gone. Changes only set `dirty` (the batch save writes them).
#pragma once

#include <map>
#include <vector>

#include "_Core/Scripts/Features/Constants/ItemType.h"
#include "_Core/Scripts/UserData/Item.h"
#include "_Core/Scripts/UserData/SavedRecord.h"

class UserInventory : public SavedRecord<UserInventory> {
  STRIKELINE_RECORD(UserInventory)
 public:
  std::map<int, Item> items;  // saved: held items by id

  // A new list of all held items: in configuration order as loaded, then in the
  // order they were first held during the run.
  std::vector<Item*> Items();

  // Drops items without configuration, adds the configured starting items not yet
  // held, and indexes the held items by kind.
  void OnLoad() override;

  // The held items of the kind: the same list on every call, made empty on first use.
  std::vector<Item*>& FindAllByType(ItemType type);
  Item* Find(int itemId);
  bool Contains(int itemId) const { return items.count(itemId) > 0; }
  // The held item, or a new one at its configuration's `init`. None, with an error
  // line, for an id that has no configuration.
  Item* FindOrCreate(int itemId);
  // Adds to the item's amount (never below 0), marks the record dirty and notifies
  // the item's id as decimal text. Writes nothing.
  void AddItem(int id, int amount);

  // A negative amount is damage (amounts never go below 0).
  static void CheckSaved(const UserInventory& record, strikeline::ReadContext& ctx);

  static void Reflect(strikeline::TypeBuilder<UserInventory>& t);

 private:
  Item& Hold(Item item);

  std::map<ItemType, std::vector<Item*>> itemTypeMap;
  std::vector<int> order_;  // held ids, in the order of Items()
};
