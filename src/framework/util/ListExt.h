// List and sequence helpers. Random draws come from the engine's one random
// stream, so a seeded run repeats its draws.
//
// Lists are std::vector<T>; "sequence" operations take any input range.
// A missing result is std::nullopt.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/util/Random.h"
#include "framework/util/IndexError.h"

namespace listext_detail {

template <class V>
struct Unwrapped {
  using type = V;
};
template <class V>
struct Unwrapped<std::optional<V>> {
  using type = V;
};

template <class V>
inline constexpr bool kIsOptional = false;
template <class V>
inline constexpr bool kIsOptional<std::optional<V>> = true;

inline int DrawIndex(std::size_t count) { return strikeline::Random::Range(0, static_cast<int>(count)); }

// Uniform draws until one differs from `except`. When every item equals
// `except` the draw could never end, so one drawn item is returned instead.
template <std::ranges::random_access_range Items>
std::optional<std::ranges::range_value_t<Items>> RandomExcept(const Items& items,
                                                              const std::ranges::range_value_t<Items>& except) {
  const auto count = static_cast<std::size_t>(std::ranges::size(items));
  if (count == 0) return std::nullopt;
  auto first = std::ranges::begin(items);
  if (count == 1) return first[0];
  const bool anyOther = std::any_of(first, first + static_cast<std::ptrdiff_t>(count),
                                    [&](const auto& item) { return !(item == except); });
  if (!anyOther) return first[DrawIndex(count)];
  while (true) {
    const auto& item = first[DrawIndex(count)];
    if (!(item == except)) return item;
  }
}

// Best item by a strict comparison against the best value so far, starting
// from `initValue`; a getter that returns an optional value skips missing ones.
template <class Better, class Sequence, class ValueGetter, class Value>
std::optional<std::ranges::range_value_t<Sequence>> Best(const Sequence& sequence, ValueGetter& valueGetter,
                                                         const Value& initValue) {
  using Got = std::remove_cvref_t<std::invoke_result_t<ValueGetter&, std::ranges::range_reference_t<const Sequence>>>;
  using Compared = std::common_type_t<typename Unwrapped<Got>::type, Value>;
  Compared best = initValue;
  std::optional<std::ranges::range_value_t<Sequence>> found;
  for (const auto& item : sequence) {
    Got got = valueGetter(item);
    if constexpr (kIsOptional<Got>) {
      if (!got.has_value()) continue;
      if (Better{}(static_cast<Compared>(*got), best)) {
        best = static_cast<Compared>(*got);
        found = item;
      }
    } else {
      if (Better{}(static_cast<Compared>(got), best)) {
        best = static_cast<Compared>(got);
        found = item;
      }
    }
  }
  return found;
}

// Removes the first item equal to `chosen` (items without equality: the one at `index`).
template <class T>
T RemoveChosen(std::vector<T>& list, std::size_t index) {
  T chosen = list[index];
  if constexpr (std::equality_comparable<T>) {
    list.erase(std::find(list.begin(), list.end(), chosen));
  } else {
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  }
  return chosen;
}

}  // namespace listext_detail

class ListExt {
 public:
  static constexpr const char* kEmptyMessage = "List is empty!";

  // Calls action(item) for every item in order, or action(item, index) with
  // index from 0 when the action takes two arguments.
  template <std::ranges::input_range Sequence, class Action>
  static void ForEach(Sequence&& sequence, Action&& action) {
    using Item = std::ranges::range_reference_t<Sequence>;
    if constexpr (std::is_invocable_v<Action&, Item, int>) {
      int index = 0;
      for (auto&& item : sequence) action(item, index++);
    } else {
      for (auto&& item : sequence) action(item);
    }
  }

  // None for an empty list, the only item of a one-item list, otherwise a
  // uniformly drawn item that differs from `except`.
  template <class T>
  static std::optional<T> Random(const std::vector<T>& list, const std::type_identity_t<T>& except) {
    return listext_detail::RandomExcept(list, except);
  }
  // A uniformly drawn item; none for an empty list.
  template <class T>
  static std::optional<T> Random(const std::vector<T>& list) {
    if (list.empty()) return std::nullopt;
    if (list.size() == 1) return list.front();
    return list[listext_detail::DrawIndex(list.size())];
  }

  // Removes and returns a uniformly drawn item. Throws IndexError when empty.
  template <class T>
  static T PopRandom(std::vector<T>& list) {
    if (list.empty()) throw IndexError(kEmptyMessage);
    const std::size_t index = list.size() == 1 ? 0 : static_cast<std::size_t>(listext_detail::DrawIndex(list.size()));
    return listext_detail::RemoveChosen(list, index);
  }
  // Removes and returns the last item. Throws IndexError when empty.
  template <class T>
  static T Pop(std::vector<T>& list) {
    if (list.empty()) throw IndexError(kEmptyMessage);
    return listext_detail::RemoveChosen(list, list.size() - 1);
  }
  // Removes and returns the first item. Throws IndexError when empty.
  template <class T>
  static T Shift(std::vector<T>& list) {
    if (list.empty()) throw IndexError(kEmptyMessage);
    return listext_detail::RemoveChosen(list, 0);
  }
  // Inserts `t` at the front.
  template <class T>
  static void Unshift(std::vector<T>& list, T t) {
    list.insert(list.begin(), std::move(t));
  }

  // For i = 1 .. count-1 swaps item i-1 with a uniformly drawn item of [i-1, count-1].
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 1; i < count; ++i) {
      const int j = strikeline::Random::Range(i - 1, count);
      std::swap(list[static_cast<std::size_t>(i - 1)], list[static_cast<std::size_t>(j)]);
    }
  }

  // The item after the first occurrence of `from`; none if it is absent or last.
  template <class T>
  static std::optional<T> NextFrom(const std::vector<T>& list, const std::type_identity_t<T>& from) {
    const auto it = std::find(list.begin(), list.end(), from);
    if (it == list.end() || std::next(it) == list.end()) return std::nullopt;
    return *std::next(it);
  }

  // Replaces the item at `index` when 0 <= index < count; otherwise nothing.
  template <class T>
  static void Replace(std::vector<T>& list, T t, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return;
    list[static_cast<std::size_t>(index)] = std::move(t);
  }

  // The first item whose value is strictly greater than the best so far, the
  // best starting at `initValue`; none if no value exceeds `initValue`.
  // A getter may return std::optional: a missing value never wins.
  template <std::ranges::input_range Sequence, class ValueGetter, class Value>
  static std::optional<std::ranges::range_value_t<Sequence>> Max(const Sequence& sequence, ValueGetter valueGetter,
                                                                 Value initValue) {
    return listext_detail::Best<std::greater<>>(sequence, valueGetter, initValue);
  }
  // As Max with strictly smaller.
  template <std::ranges::input_range Sequence, class ValueGetter, class Value>
  static std::optional<std::ranges::range_value_t<Sequence>> Min(const Sequence& sequence, ValueGetter valueGetter,
                                                                 Value initValue) {
    return listext_detail::Best<std::less<>>(sequence, valueGetter, initValue);
  }

  // Up to `count` items from `fromIdx`. Without `allowLoop` it stops at the end
  // of the list; with it, it wraps to the front and stops before `fromIdx`.
  // A start outside the list gives an empty list.
  template <class T>
  static std::vector<T> SubList(const std::vector<T>& list, int fromIdx, int count, bool allowLoop) {
    std::vector<T> result;
    const int size = static_cast<int>(list.size());
    if (fromIdx < 0 || fromIdx >= size || count <= 0) return result;
    for (int k = 0; k < count; ++k) {
      int index = fromIdx + k;
      if (index >= size) {
        if (!allowLoop) break;
        index %= size;
        if (index == fromIdx) break;
      }
      result.push_back(list[static_cast<std::size_t>(index)]);
    }
    return result;
  }
};
