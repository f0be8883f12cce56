// An item kind (skin, form, trail): the attributes its items carry. The kinds are
// listed in ConstantDefine.itemDefines; ItemType is generated from their names.
#pragma once

#include <vector>

#include "_Core/Scripts/Features/Items/AttributeDefine.h"
#include "_Core/Scripts/Features/Items/ItemCategory.h"
#include "framework/core/BaseData.h"

class ItemDefine : public BaseData {
  STRIKELINE_RECORD(ItemDefine)
 public:
  explicit ItemDefine(std::string kindName = "") : BaseData(std::move(kindName)) {}

  ItemCategory category = ItemCategory::Equipment;  // nothing reads it
  bool hide = false;                                // nothing reads it
  std::vector<AttributeDefine> attributes;

  ItemDefine Clone() const { return CloneOf(*this); }

  static void Reflect(strikeline::TypeBuilder<ItemDefine>& t);
};
