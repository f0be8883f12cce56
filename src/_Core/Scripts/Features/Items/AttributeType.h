// Type of an item attribute's value: which value slot of an ObjectAttribute holds it.
#pragma once

enum class AttributeType : int {
  String = 0,
  Int = 1,
  Float = 2,
  Long = 3,
  Double = 4,
  Sprite = 5,
  ObjectTemplate = 6,
  Material = 7,
};

inline constexpr int kAttributeTypeCount = 8;
