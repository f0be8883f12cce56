// One authored item: its kind, price, starting amount, cap and typed attributes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "_Core/Scripts/Features/Constants/ItemType.h"
#include "_Core/Scripts/Features/Currencies/PriceConfig.h"
#include "_Core/Scripts/Features/Items/ItemDefine.h"
#include "_Core/Scripts/Features/Items/ObjectAttribute.h"
#include "engine/render/Sprite.h"
#include "framework/core/BaseData.h"

class ItemConfig : public BaseData {
  STRIKELINE_RECORD(ItemConfig)
 public:
  ItemConfig() = default;
  // An item of the kind: its type is the ItemType named like the kind (throws
  // std::invalid_argument for a kind that is no member), one empty attribute per
  // attribute of the kind.
  ItemConfig(std::string itemName, const ItemDefine& itemDefine);

  ItemType type = ItemType::Skin;
  strikeline::Ref<strikeline::Sprite> icon;
  int init = 0;            // amount a new player starts with; 0: not held at the start
  int maxAmount = -1;      // amount at which it counts as owned; -1: any held amount does
  PriceConfig price;       // of one unit
  bool showInShop = true;  // nothing reads it
  std::vector<ObjectAttribute> attrs;

  // Appends one empty attribute per attribute of the kind.
  void Init(const ItemDefine& itemDefine);
  // Drops attributes whose name and type the kind no longer lists, then appends an
  // empty one for each attribute of the kind that is missing. Survivors keep their
  // values and order.
  void Validate(const ItemDefine& itemDefine);
  // The first attribute with exactly that name (of any type), or none; cached.
  ObjectAttribute* Attr(const std::string& attrName);
  const ObjectAttribute* Attr(const std::string& attrName) const;

  ItemConfig Clone() const { return CloneOf(*this); }

  static void Reflect(strikeline::TypeBuilder<ItemConfig>& t);

 private:
  // Run-time cache of Attr by name (index into attrs, -1 for none). A copy starts
  // empty, as its indexes would belong to another list.
  struct AttrCache {
    std::map<std::string, int, std::less<>> byName;
    AttrCache() = default;
    AttrCache(const AttrCache&) {}
    AttrCache& operator=(const AttrCache&) {
      byName.clear();
      return *this;
    }
  };
  mutable AttrCache attrsMap;
};
