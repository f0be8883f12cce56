// A tile of the character shop: a shop entry with a frame that tells owned from
// not owned, a highlight when selected (previewed), "Selected" on the item the
// character wears and an overlay on items the player can neither use nor afford.
#pragma once

#include "_Core/Scripts/Features/Shop/UIShopItem.h"
#include "engine/render/Sprite.h"

class ShopItem : public UIShopItem {
  STRIKELINE_TYPE(ShopItem)
 public:
  strikeline::Ref<strikeline::Image> border;
  strikeline::Ref<strikeline::Sprite> normalSprite;
  strikeline::Ref<strikeline::Sprite> ownSprite;
  strikeline::Ref<strikeline::Image> disable;
  strikeline::Ref<strikeline::GameObject> selectBorder;

  bool Selected() const { return selected_; }
  bool Equipped() const { return equipped_; }
  // The inventory holds the item (any amount).
  bool Owned() const;

  void UpdateUI() override;
  virtual void SetSelected(bool selected);
  void SetEquipped(bool equipped);

  template <class T>
  static void ReflectShopItem(strikeline::TypeBuilder<T>& t) {
    ReflectBase(t);
    t.Field("border", &ShopItem::border)
        .Field("normalSprite", &ShopItem::normalSprite)
        .Field("ownSprite", &ShopItem::ownSprite)
        .Field("disable", &ShopItem::disable)
        .Field("selectBorder", &ShopItem::selectBorder);
  }
  static void Reflect(strikeline::TypeBuilder<ShopItem>& t);

 protected:
  // Shows the state line with that text.
  void ShowState(const char* text);
  // The state line of an owned item: "Selected" when worn, "Owned" otherwise.
  virtual void ShowOwnership();

 private:
  bool selected_ = false;
  bool equipped_ = false;
};

// A trail tile: players who are not VIP and do not own the trail see "Review"
// in place of its price.
class TrailShopItem : public ShopItem {
  STRIKELINE_TYPE(TrailShopItem)
 public:
  void UpdateUI() override;

  static void Reflect(strikeline::TypeBuilder<TrailShopItem>& t);

 private:
  void ShowOwnership() override;
  // Neither VIP nor owner.
  bool ReviewOnly() const;
};
