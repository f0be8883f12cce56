// A shop list of one item kind: one entry per configured item of `itemType`,
// made from `itemTemplate` under itself when created. A select click raises
// onItemSelected; a buy click pays and adds the item.
#pragma once

#include <vector>

#include "_Core/Scripts/Features/Constants/ItemType.h"
#include "_Core/Scripts/Features/Shop/UIShopItem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class UIShop : public strikeline::Behaviour {
  STRIKELINE_TYPE(UIShop)
 public:
  ItemType itemType = ItemType::Skin;
  strikeline::Ref<UIShopItem> itemTemplate;

  strikeline::Event<UIShopItem*> onItemSelected;

  // The entries made, in configuration order.
  const std::vector<UIShopItem*>& ShopItems() const { return shopItems_; }
  // Raises onItemSelected with the entry.
  void OnSelectItem(UIShopItem* shopItem);
  // Spends price x amount (saved and notified) and adds `amount` of the item. It does
  // not check the balance: the entry's buy button only takes clicks that can be paid.
  void OnBuyItem(UIShopItem* shopItem, int amount);

  // The creation step: makes the entries.
  void Awake() override;

  template <class T>
  static void ReflectBase(strikeline::TypeBuilder<T>& t) {
    t.Field("itemType", &UIShop::itemType).Field("itemTemplate", &UIShop::itemTemplate);
  }
  static void Reflect(strikeline::TypeBuilder<UIShop>& t);

 protected:
  std::vector<UIShopItem*> shopItems_;
};
