// Generated from ConstantDefine.actions, which is empty in this game's
// configuration: the enumeration has no members.
#pragma once

#include <array>
#include <string_view>

enum class GameAction : int {};

inline constexpr std::array<std::string_view, 0> kGameActionNames{};
