// Array helpers: the list draws of ListExt on fixed arrays and spans.
#pragma once

#include <optional>
#include <ranges>

#include "framework/util/ListExt.h"

class ArrayExt {
 public:
  // None for an empty array, the only item of a one-item array, otherwise a
  // uniformly drawn item that differs from `except`.
  template <std::ranges::random_access_range Array>
  requires std::ranges::sized_range<Array>
  static std::optional<std::ranges::range_value_t<Array>> Random(const Array& array,
                                                                 const std::ranges::range_value_t<Array>& except) {
    return listext_detail::RandomExcept(array, except);
  }
};
