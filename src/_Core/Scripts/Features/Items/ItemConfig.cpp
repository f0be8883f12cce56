/*
 * Keeps an item's attributes in line with its kind and finds them by name. The constructor fills
 * the list through Init, Validate reconciles an existing list with the kind, and both empty the
 * cache that Attr fills as names are asked for. Code that edits attrs directly does not empty it,
 * so an index cached earlier may then no longer fit.
 */
#include "_Core/Scripts/Features/Items/ItemConfig.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/FieldCodec.h"

ItemConfig::ItemConfig(std::string itemName, const ItemDefine& itemDefine) : BaseData(std::move(itemName)) {
  const std::optional<ItemType> kind = ItemTypeFromName(itemDefine.name);
  // The message uses the member name because itemName has already been moved from.
  if (!kind) throw std::invalid_argument("ItemConfig \"" + name + "\": \"" + itemDefine.name + "\" is no ItemType");
  type = *kind;
  Init(itemDefine);
}

void ItemConfig::Init(const ItemDefine& itemDefine) {
  // Appends without looking for entries already there, so a second call would double the list;
  // Validate is the one for a filled list.
  for (const AttributeDefine& a : itemDefine.attributes) attrs.emplace_back(a.name, a.type);
  attrsMap.byName.clear();
}

void ItemConfig::Validate(const ItemDefine& itemDefine) {
  auto listed = [&](const std::string& attrName, AttributeType attrType) {
    return std::any_of(itemDefine.attributes.begin(), itemDefine.attributes.end(),
                       [&](const AttributeDefine& a) { return a.name == attrName && a.type == attrType; });
  };
  // Name and type must both match: if the kind changes an attribute from Int to Float, the old
  // entry is dropped here and an empty one is appended below.
  std::erase_if(attrs, [&](const ObjectAttribute& a) { return !listed(a.name, a.type); });
  for (const AttributeDefine& a : itemDefine.attributes) {
    const bool present = std::any_of(attrs.begin(), attrs.end(),
                                     [&](const ObjectAttribute& o) { return o.name == a.name && o.type == a.type; });
    if (!present) attrs.emplace_back(a.name, a.type);
  }
  attrsMap.byName.clear();
}

const ObjectAttribute* ItemConfig::Attr(const std::string& attrName) const {
  auto it = attrsMap.byName.find(attrName);
  if (it == attrsMap.byName.end()) {
    // A miss is cached as well, as -1, so asking again for an absent name costs no second scan.
    int found = -1;
    for (size_t i = 0; i < attrs.size(); ++i)
      if (attrs[i].name == attrName) {
        found = static_cast<int>(i);
        break;
      }
    it = attrsMap.byName.emplace(attrName, found).first;
  }
  // The upper check covers a list that has shrunk since the index was cached: index 3 with two
  // attributes left gives null.
  return it->second < 0 || it->second >= static_cast<int>(attrs.size()) ? nullptr : &attrs[it->second];
}

ObjectAttribute* ItemConfig::Attr(const std::string& attrName) {
  // The cast only takes off the const that as_const put on, since this overload runs on a
  // non-const object.
  return const_cast<ObjectAttribute*>(std::as_const(*this).Attr(attrName));
}

void ItemConfig::Reflect(strikeline::TypeBuilder<ItemConfig>& t) {
  ReflectBase(t);
  t.Field("type", &ItemConfig::type)
      .Field("icon", &ItemConfig::icon)
      .Field("init", &ItemConfig::init)
      .Field("maxAmount", &ItemConfig::maxAmount)
      .Field("price", &ItemConfig::price)
      .Field("showInShop", &ItemConfig::showInShop)
      .Field("attrs", &ItemConfig::attrs);
}
