/*
 * Registers an attribute's name and value type as the fields of its record.
 */
#include "_Core/Scripts/Features/Items/AttributeDefine.h"

#include "engine/core/FieldCodec.h"

void AttributeDefine::Reflect(strikeline::TypeBuilder<AttributeDefine>& t) {
  t.Field("name", &AttributeDefine::name).Field("type", &AttributeDefine::type);
}
