/*
 * Exercises the list and array helpers: random picks, removal, shuffling, search, best item,
 * slices and iteration. Lookups without an answer give an empty optional, while removal from an
 * empty list throws. Tests that use random numbers seed the generator first, so a run repeats
 * exactly and the loose statistical limits cannot fail now and then.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/util/Random.h"
#include "framework/util/ArrayExt.h"
#include "framework/util/ListExt.h"

namespace {

using Strings = std::vector<std::string>;

TEST(ListExtTest, RandomSkipsExceptAndHandlesShortLists) {
  strikeline::Random::InitState(7);
  // With two items and one excluded only one answer is right, and 50 rounds make it all but
  // certain that a draw ignoring the exclusion would show.
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(ListExt::Random(Strings{"a", "b"}, "a"), "b");
    EXPECT_EQ(ArrayExt::Random(std::array<int, 2>{1, 2}, 1), 2);
  }
  // The only item is returned even though it is the excluded one; just an empty list gives no
  // value.
  EXPECT_EQ(ListExt::Random(Strings{"a"}, "a"), "a");
  EXPECT_EQ(ListExt::Random(Strings{}, "a"), std::nullopt);
  EXPECT_EQ(ArrayExt::Random(std::array<int, 0>{}, 1), std::nullopt);
  // Every item equal to `except`: still answers instead of drawing for ever.
  EXPECT_EQ(ListExt::Random(Strings{"a", "a", "a"}, "a"), "a");
}

TEST(ListExtTest, RandomDrawsEveryOtherItem) {
  strikeline::Random::InitState(11);
  const std::vector<int> list{1, 2, 3, 4};
  std::array<int, 5> seen{};
  // Counts are indexed by the value itself, so the array has 5 slots and slot 0 stays unused.
  // Three allowed values share 400 draws, about 133 each, well above the limit of 80.
  for (int i = 0; i < 400; ++i) ++seen[static_cast<size_t>(*ListExt::Random(list, 3))];
  EXPECT_EQ(seen[3], 0);
  for (int v : {1, 2, 4}) EXPECT_GT(seen[static_cast<size_t>(v)], 80) << v;
}

TEST(ListExtTest, RemovingFromAnEmptyListRaisesIndexError) {
  std::vector<int> empty;
  // The unary plus turns each lambda into a plain function pointer. Without it the three would
  // have different types and could not share one initializer list.
  for (auto remove :
       {+[](std::vector<int>& l) { return ListExt::Pop(l); }, +[](std::vector<int>& l) { return ListExt::Shift(l); },
        +[](std::vector<int>& l) { return ListExt::PopRandom(l); }}) {
    try {
      remove(empty);
      // Reached only if the call did not throw, which would otherwise pass unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const IndexError& e) {
      EXPECT_STREQ(e.what(), "List is empty!");
    }
  }
}

TEST(ListExtTest, PopShiftUnshiftAndPopRandom) {
  std::vector<int> list{1, 2, 3};
  EXPECT_EQ(ListExt::Pop(list), 3);
  EXPECT_EQ(ListExt::Shift(list), 1);
  ListExt::Unshift(list, 9);
  EXPECT_EQ(list, (std::vector<int>{9, 2}));

  // The first item equal to the chosen one is the one removed.
  std::vector<int> repeated{5, 6, 5};
  // The last item, 5, is chosen, but the removal searches by value and takes the 5 at the front,
  // so {6, 5} remains and not {5, 6}.
  EXPECT_EQ(ListExt::Pop(repeated), 5);
  EXPECT_EQ(repeated, (std::vector<int>{6, 5}));

  strikeline::Random::InitState(3);
  std::vector<int> bag{1, 2, 3, 4, 5};
  std::vector<int> popped;
  while (!bag.empty()) popped.push_back(ListExt::PopRandom(bag));
  std::ranges::sort(popped);
  // Sorting the popped values shows that each item came out exactly once, whatever the order.
  EXPECT_EQ(popped, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(ListExtTest, ShuffleKeepsTheItemsAndMovesThem) {
  strikeline::Random::InitState(5);
  std::vector<int> original(20);
  for (int i = 0; i < 20; ++i) original[static_cast<size_t>(i)] = i;
  std::vector<int> list = original;
  ListExt::Shuffle(list);
  // A shuffle may by chance return the original order, but with 20 items and a fixed seed this
  // does not happen here.
  EXPECT_NE(list, original);
  std::ranges::sort(list);
  EXPECT_EQ(list, original);

  std::vector<int> one{4};
  ListExt::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{4});
}

// Three items have 3! = 6 orders. A shuffle with a wrong index range can miss some of them, which
// checking the contents alone would not reveal.
TEST(ListExtTest, ShuffleReachesEveryOrderOfThree) {
  strikeline::Random::InitState(9);
  std::vector<std::vector<int>> orders;
  for (int i = 0; i < 300; ++i) {
    std::vector<int> list{1, 2, 3};
    ListExt::Shuffle(list);
    if (std::ranges::find(orders, list) == orders.end()) orders.push_back(list);
  }
  EXPECT_EQ(orders.size(), 6u);
}

TEST(ListExtTest, NextFromAndReplace) {
  std::vector<int> list{1, 2, 3};
  // The second argument is a value, not an index. The last item has no successor, since the search
  // does not wrap round, and an absent value has none either.
  EXPECT_EQ(ListExt::NextFrom(list, 1), 2);
  EXPECT_EQ(ListExt::NextFrom(list, 3), std::nullopt);
  EXPECT_EQ(ListExt::NextFrom(list, 7), std::nullopt);

  // Indexes just outside both ends are ignored: the list is neither changed nor extended.
  for (int index : {-1, 3}) ListExt::Replace(list, 9, index);
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
  ListExt::Replace(list, 9, 2);
  EXPECT_EQ(list, (std::vector<int>{1, 2, 9}));
}

// The optional price lets a selector return no value for an item.
struct Scored {
  std::string name;
  int score;
  std::optional<double> price;
};

TEST(ListExtTest, MaxAndMinPickTheFirstStrictlyBest) {
  const std::vector<Scored> items{{"a", 5, 2.0}, {"b", 9, std::nullopt}, {"c", 9, 1.5}, {"d", 1, 1.5}};
  auto score = [](const Scored& s) { return s.score; };
  auto price = [](const Scored& s) { return s.price; };

  EXPECT_EQ(ListExt::Max(items, score, 0)->name, "b");  // first of the two 9s
  // The start value has to be beaten, not just matched: the best score is 9, so a start of 9 finds
  // nothing.
  EXPECT_EQ(ListExt::Max(items, score, 9), std::nullopt);
  EXPECT_EQ(ListExt::Min(items, score, 100)->name, "d");
  EXPECT_EQ(ListExt::Min(items, score, 1), std::nullopt);
  // A missing value never wins.
  EXPECT_EQ(ListExt::Min(items, price, 10.0)->name, "c");
  // An integral start does not truncate real values.
  EXPECT_EQ(ListExt::Max(
                std::vector<double>{0.5, 0.25}, [](double v) { return v; }, 0),
            0.5);
  EXPECT_EQ(ListExt::Max(
                std::vector<int>{}, [](int v) { return v; }, 0),
            std::nullopt);
}

TEST(ListExtTest, SubList) {
  const Strings abc{"a", "b", "c"};
  struct Case {
    int from, count;
    bool loop;
    Strings expected;
  };
  // Looping wraps past the end but stops after one full round, so a count of 10 gives three items.
  // A start outside the list gives an empty result, looped or not.
  for (const Case& c : std::vector<Case>{{2, 3, true, {"c", "a", "b"}},
                                         {2, 3, false, {"c"}},
                                         {1, 10, true, {"b", "c", "a"}},
                                         {0, 2, false, {"a", "b"}},
                                         {0, 0, true, {}},
                                         {3, 2, true, {}},
                                         {-1, 2, true, {}}}) {
    EXPECT_EQ(ListExt::SubList(abc, c.from, c.count, c.loop), c.expected) << c.from << " " << c.count;
  }
}

TEST(ListExtTest, ForEachWithAndWithoutIndex) {
  const Strings list{"x", "y"};
  std::string plain;
  ListExt::ForEach(list, [&](const std::string& s) { plain += s; });
  std::string indexed;
  // The same function accepts a callback with one or two parameters and passes the zero-based
  // index to the latter.
  ListExt::ForEach(list, [&](const std::string& s, int i) { indexed += s + std::to_string(i); });
  EXPECT_EQ(plain, "xy");
  EXPECT_EQ(indexed, "x0y1");
}

}  // namespace
