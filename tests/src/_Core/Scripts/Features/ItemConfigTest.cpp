/*
 * Checks how an item configuration is built from its kind, how Validate() brings it back in line
 * when the kind's attribute list changes, and how a single attribute stores numbers and text
 * according to its type. The kinds are made up in the tests, so no runtime, data folder or
 * authored asset is needed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "_Core/Scripts/Features/Items/ItemConfig.h"
#include "engine/core/Log.h"
#include "src/_Core/ProfileTestSupport.h"

namespace {

using strikeline::test::LoggedError;

ItemDefine Kind(const char* name, std::vector<AttributeDefine> attributes) {
  ItemDefine kind(name);
  kind.attributes = std::move(attributes);
  return kind;
}
AttributeDefine Attribute(const char* name, AttributeType type) {
  AttributeDefine a(name);
  a.type = type;
  return a;
}

TEST(ItemConfigTest, TakesItsTypeAndEmptyAttributesFromTheKind) {
  const ItemConfig skin(
      "Red", Kind("Skin", {Attribute("Skin", AttributeType::Sprite), Attribute("Tier", AttributeType::Int)}));
  EXPECT_EQ(skin.type, ItemType::Skin);
  EXPECT_EQ(skin.maxAmount, -1);
  EXPECT_TRUE(skin.showInShop);
  EXPECT_EQ(skin.price.currency, "");
  EXPECT_EQ(skin.price.value, 10);
  ASSERT_EQ(skin.attrs.size(), 2u);
  EXPECT_EQ(skin.Attr("Skin")->type, AttributeType::Sprite);
  EXPECT_EQ(skin.Attr("Skin")->ValueAsSprite(), nullptr);
  EXPECT_EQ(skin.Attr("Colour"), nullptr);
  // The item type is derived from the kind's name, so a name without a matching type has to throw.
  EXPECT_THROW(ItemConfig("Odd", Kind("Hat", {})), std::invalid_argument);

  const ItemConfig copy = skin.Clone();
  EXPECT_NE(copy.id, skin.id);
  // Attr() hands out pointers into attrs, so a clone that shared the original's lookup would
  // return, and let callers change, the original's attribute.
  EXPECT_EQ(copy.Attr("Tier"), &copy.attrs[1]) << "a copy looks up its own attributes";
}

TEST(ItemConfigTest, ValidateSwapsAttributesTheKindNoLongerListsAndKeepsTheRest) {
  ItemConfig item("Red", Kind("Skin", {Attribute("Skin", AttributeType::Sprite), Attribute("A", AttributeType::Int)}));
  // This lookup also fills the cache, without which the later check that A is forgotten would
  // prove nothing.
  ASSERT_NE(item.Attr("A"), nullptr);
  item.Attr("A")->SetValue(4);

  item.Validate(Kind("Skin", {Attribute("Skin", AttributeType::Sprite), Attribute("B", AttributeType::Int)}));
  ASSERT_EQ(item.attrs.size(), 2u);
  EXPECT_EQ(item.attrs[0].name, "Skin");
  EXPECT_EQ(item.attrs[1].name, "B");
  EXPECT_EQ(item.attrs[1].ValueAsInt(), 0);
  EXPECT_EQ(item.Attr("A"), nullptr) << "the cache forgets removed attributes";

  // The same name with another type is another attribute.
  item.Validate(Kind("Skin", {Attribute("Skin", AttributeType::String), Attribute("B", AttributeType::Int)}));
  // Attributes match by name and type together. The Sprite "Skin" is dropped, leaving B at index
  // 0, and the String "Skin" is appended after it.
  EXPECT_EQ(item.attrs[0].name, "B");
  EXPECT_EQ(item.Attr("Skin")->type, AttributeType::String);
}

TEST(ObjectAttributeTest, SetValueStoresBySlotOfItsType) {
  ObjectAttribute number("Tier", AttributeType::Int);
  number.SetValue(12.7);
  EXPECT_EQ(number.ValueAsDouble(), 12.7);
  // Conversion to an integer cuts towards zero: 12.7 gives 12 and, below, -12.7 gives -12, not
  // -13.
  EXPECT_EQ(number.ValueAsInt(), 12);
  number.SetValue(-12.7f);
  // Widening -12.7f directly would give about -12.6999998; going through the decimal text keeps
  // -12.7.
  EXPECT_EQ(number.ValueAsDouble(), -12.7) << "a float goes in as its decimal text";
  EXPECT_EQ(number.ValueAsInt(), -12);
  EXPECT_EQ(number.ValueAsLong(), -12);
  number.SetValue("3.5");
  EXPECT_EQ(number.ValueAsFloat(), 3.5f);
  {
    strikeline::LogCapture log;
    number.SetValue("lots");
    // Text that is not a number leaves the old 3.5 in place and logs an error naming the
    // attribute.
    EXPECT_EQ(number.ValueAsDouble(), 3.5);
    EXPECT_TRUE(LoggedError(log, "Tier"));
  }
  number.SetValue(1e300);
  // 1e300 is far outside the range of int, so the result stops at the largest int.
  EXPECT_EQ(number.ValueAsInt(), std::numeric_limits<int>::max());

  ObjectAttribute text("Label", AttributeType::String);
  text.SetValue("hello");
  EXPECT_EQ(text.ValueAsString(), "hello");
  text.SetValue(5);
  EXPECT_EQ(text.ValueAsString(), "") << "a value that is not text clears it";

  ObjectAttribute material("Look", AttributeType::Material);
  // A Material attribute has neither a number nor a text slot, so both assignments leave nothing
  // behind.
  material.SetValue(12.7);
  material.SetValue("x");
  EXPECT_EQ(material.ValueAsDouble(), 0);
  EXPECT_EQ(material.ValueAsString(), "");
}

}  // namespace
