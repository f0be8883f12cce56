// Generated from ConstantDefine.requireTypes (in value order). Regenerate it with
// that list rather than editing it.
#pragma once

#include <array>
#include <string_view>

enum class RequireType : int {
  UserCurrency = 0,
  UserItem = 1,
  Action = 2,
};

inline constexpr std::array<std::string_view, 3> kRequireTypeNames{"UserCurrency", "UserItem", "Action"};
