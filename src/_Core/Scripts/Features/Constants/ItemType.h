// Generated from ConstantDefine.itemDefines (one member per item kind, in list
// order). Regenerate it with the kinds rather than editing it.
#pragma once

#include <array>
#include <optional>
#include <string_view>

enum class ItemType : int {
  Skin = 0,
  Form = 1,
  Trail = 2,
};

inline constexpr std::array<std::string_view, 3> kItemTypeNames{"Skin", "Form", "Trail"};

// "Skin" for ItemType::Skin; "" for a value that is no member.
constexpr std::string_view ItemTypeName(ItemType type) {
  const auto index = static_cast<int>(type);
  return index >= 0 && index < static_cast<int>(kItemTypeNames.size()) ? kItemTypeNames[index] : std::string_view();
}

// The member whose name equals `name` exactly, or none.
constexpr std::optional<ItemType> ItemTypeFromName(std::string_view name) {
  for (size_t i = 0; i < kItemTypeNames.size(); ++i)
    if (kItemTypeNames[i] == name) return static_cast<ItemType>(i);
  return std::nullopt;
}
