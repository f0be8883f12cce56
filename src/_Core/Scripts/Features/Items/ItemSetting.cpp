/*
 * Checks the authored items, indexes them by kind and finds them by id. The items list owns the
 * configurations, while map holds raw pointers to them, so the two must change together, as
 * AddItem and RemoveAllByType see to. Code that edits items directly has to call Init again.
 * OnLoaded throws at the first bad entry and names its path.
 */
#include "_Core/Scripts/Features/Items/ItemSetting.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/core/ReadContext.h"
#include "framework/core/FieldCodecs.h"

void ItemSetting::Init() {
  // Starting from nothing keeps a repeated call from listing items twice; it also ends the
  // references FindAllByType gave out before.
  map.clear();
  for (const auto& item : items)
    if (item) FindAllByType(item->type).push_back(item.get());
}

// A std::map keeps its values in place when other kinds are added, so the returned reference lasts
// until that kind is erased or the map is cleared.
std::vector<ItemConfig*>& ItemSetting::FindAllByType(ItemType type) { return map[type]; }

std::shared_ptr<ItemConfig> ItemSetting::FindShared(int itemId) const {
  for (const auto& item : items)
    if (item && item->id == itemId) return item;
  return nullptr;
}

ItemConfig* ItemSetting::Find(int itemId) const { return FindShared(itemId).get(); }

void ItemSetting::AddItem(ItemConfig item) {
  auto shared = std::make_shared<ItemConfig>(std::move(item));
  // Indexed before the move below, which leaves shared null. The configuration lives on the heap,
  // so this pointer survives the growth of items.
  FindAllByType(shared->type).push_back(shared.get());
  items.push_back(std::move(shared));
}

void ItemSetting::RemoveAllByType(ItemType type) {
  std::erase_if(items, [type](const auto& item) { return item && item->type == type; });
  // The kind's pointers may lead to destroyed configurations after the erase above, so its list
  // has to go as well.
  map.erase(type);
}

void ItemSetting::OnLoaded() {
  std::set<int> ids;
  for (size_t i = 0; i < items.size(); ++i) {
    // Positions count from 0: a fault in the third item is reported under "/items/2".
    const std::string at = "/items/" + std::to_string(i);
    if (!items[i]) throw strikeline::AssetError("ItemSetting.json", at, "expected an item");
    // Held items, the shop's tiles and the equipped ids all find an item by its id.
    if (!ids.insert(items[i]->id).second)
      throw strikeline::AssetError("ItemSetting.json", at + "/id", "an id that no earlier item has");
    // A negative price would pay the buyer.
    if (items[i]->price.value < 0)
      throw strikeline::AssetError("ItemSetting.json", at + "/price/value", "a price of 0 or more");
    // The name is empty just for values outside the enumeration, such as 3 when the members run
    // from 0 to 2.
    if (ItemTypeName(items[i]->type).empty())
      throw strikeline::AssetError("ItemSetting.json", at + "/type", "no ItemType has this value");
    for (size_t a = 0; a < items[i]->attrs.size(); ++a) {
      // Compared as a number because an enum class can hold values that no member has; 0 to 7
      // pass.
      const int attrType = static_cast<int>(items[i]->attrs[a].type);
      if (attrType < 0 || attrType >= kAttributeTypeCount)
        throw strikeline::AssetError("ItemSetting.json", at + "/attrs/" + std::to_string(a) + "/type",
                                     "no AttributeType has this value");
    }
  }
}

void ItemSetting::Reflect(strikeline::TypeBuilder<ItemSetting>& t) { t.Field("items", &ItemSetting::items); }
