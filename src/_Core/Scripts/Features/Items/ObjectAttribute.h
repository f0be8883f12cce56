// One named, typed value of an item (a skin's picture, a form's model template).
// There is one value slot per family of types; only the slot matching `type` means
// anything. Authored as {"name": "Skin", "type": 5, "spriteValue": "Items/Skins/Red"}.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "_Core/Scripts/Features/Items/AttributeType.h"
#include "engine/assets/AssetRef.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/render/Sprite.h"

class ObjectAttribute {
  STRIKELINE_RECORD(ObjectAttribute)
 public:
  ObjectAttribute() = default;
  ObjectAttribute(std::string attributeName, AttributeType attributeType)
      : name(std::move(attributeName)), type(attributeType) {}

  std::string name;
  AttributeType type = AttributeType::String;

  // Stores `value` in the slot of `type`: text for String; an image for Sprite and an
  // object template for ObjectTemplate (anything else clears the slot); for the number
  // types the value's decimal text read as a number (a value that has none leaves the
  // number as it was, with an error line). Material stores nothing.
  template <class T>
  void SetValue(const T& value);

  // The number, converted; the whole-number forms truncate toward zero and saturate
  // at their limits (NaN gives 0).
  int ValueAsInt() const;
  float ValueAsFloat() const;
  int64_t ValueAsLong() const;
  double ValueAsDouble() const { return numberValue; }
  const std::string& ValueAsString() const { return stringValue; }
  strikeline::Sprite* ValueAsSprite() const { return spriteValue.get(); }
  strikeline::GameObject* ValueAsTemplate() const { return templateValue.get(); }

  static void Reflect(strikeline::TypeBuilder<ObjectAttribute>& t);

 private:
  // The number types take a value's decimal text (12.7f gives 12.7, not 12.699999809).
  void SetNumberFromText(const std::string& text);
  static std::string DecimalText(double value);
  static std::string DecimalText(float value);

  double numberValue = 0;
  std::string stringValue;
  strikeline::Ref<strikeline::Sprite> spriteValue;
  // Loaded on first use: the catalogue names every form's model, the boot needs one.
  strikeline::AssetRef<strikeline::GameObject> templateValue;
};

template <class T>
void ObjectAttribute::SetValue(const T& value) {
  using V = std::decay_t<T>;
  constexpr bool isText = std::is_convertible_v<const T&, std::string>;
  switch (type) {
    case AttributeType::String:
      if constexpr (isText)
        stringValue = std::string(value);
      else
        stringValue.clear();
      return;
    case AttributeType::Sprite:
      if constexpr (std::is_convertible_v<const T&, strikeline::Sprite*> ||
                    std::is_same_v<V, strikeline::Ref<strikeline::Sprite>>)
        spriteValue = value;
      else
        spriteValue = nullptr;
      return;
    case AttributeType::ObjectTemplate:
      if constexpr (std::is_convertible_v<const T&, strikeline::GameObject*> ||
                    std::is_same_v<V, strikeline::Ref<strikeline::GameObject>>)
        templateValue = value;
      else
        templateValue = nullptr;
      return;
    case AttributeType::Int:
    case AttributeType::Float:
    case AttributeType::Long:
    case AttributeType::Double:
      if constexpr (std::is_same_v<V, bool>)
        SetNumberFromText(value ? "True" : "False");
      else if constexpr (std::is_floating_point_v<V>)
        SetNumberFromText(DecimalText(value));
      else if constexpr (std::is_integral_v<V>)
        SetNumberFromText(std::to_string(value));
      else if constexpr (isText)
        SetNumberFromText(std::string(value));
      else
        SetNumberFromText("");
      return;
    default:
      return;  // Material and unknown types store nothing
  }
}
