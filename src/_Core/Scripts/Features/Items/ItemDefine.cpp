/*
 * Registers an item kind's own fields, its attribute list included, after those of BaseData.
 */
#include "_Core/Scripts/Features/Items/ItemDefine.h"

#include "engine/core/FieldCodec.h"

void ItemDefine::Reflect(strikeline::TypeBuilder<ItemDefine>& t) {
  ReflectBase(t);
  t.Field("category", &ItemDefine::category)
      .Field("hide", &ItemDefine::hide)
      .Field("attributes", &ItemDefine::attributes);
}
