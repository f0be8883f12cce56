// One attribute that every item of a kind carries: its name and value type.
#pragma once

#include <string>

#include "_Core/Scripts/Features/Items/AttributeType.h"
#include "engine/core/Reflection.h"

class AttributeDefine {
  STRIKELINE_RECORD(AttributeDefine)
 public:
  AttributeDefine() = default;
  explicit AttributeDefine(std::string attributeName) : name(std::move(attributeName)) {}

  std::string name;
  AttributeType type = AttributeType::String;

  static void Reflect(strikeline::TypeBuilder<AttributeDefine>& t);
};
