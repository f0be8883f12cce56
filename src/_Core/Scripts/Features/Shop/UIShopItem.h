// One entry of a shop list: the item's icon, name, price and buy and select
// buttons. It redraws on changes of its price's currency and of the inventory
// while enabled; the list owning it takes its clicks through the two callbacks.
#pragma once

#include <functional>

#include "_Core/Scripts/Features/Items/ItemConfig.h"
#include "_Core/Scripts/Features/Shop/UIPrice.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/IObserver.h"

class Currency;

class UIShopItem : public strikeline::Behaviour, public IObserver {
  STRIKELINE_TYPE(UIShopItem)
 public:
  strikeline::Ref<strikeline::Image> icon;
  strikeline::Ref<strikeline::Text> nameText;
  strikeline::Ref<strikeline::Text> stateText;
  strikeline::Ref<UIPrice> price;
  strikeline::Ref<strikeline::Button> buyButton;
  strikeline::Ref<strikeline::Button> selectButton;

  std::function<void(UIShopItem*, int)> onBuyClick;
  std::function<void(UIShopItem*)> onSelectClick;

  int Id() const { return config_ ? config_->id : 0; }
  ItemConfig* Config() const { return config_; }
  // The player's balance of the price's currency, or none.
  ::Currency* Currency() const;
  void SetData(ItemConfig* config);
  // Observes the price's currency and the whole inventory (each draws at once).
  void Subscribe();
  void OnNotify(IObservable* data, const std::vector<std::string>& scopes) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  template <class T>
  static void ReflectBase(strikeline::TypeBuilder<T>& t) {
    t.Field("icon", &UIShopItem::icon)
        .Field("nameText", &UIShopItem::nameText)
        .Field("stateText", &UIShopItem::stateText)
        .Field("price", &UIShopItem::price)
        .Field("buyButton", &UIShopItem::buyButton)
        .Field("selectButton", &UIShopItem::selectButton);
  }
  static void Reflect(strikeline::TypeBuilder<UIShopItem>& t);

  // Public for the tests and the headless tools; the list calls it through OnNotify.
  virtual void UpdateUI();

 protected:
  // The inventory holds the item and at least its maxAmount (any amount when -1).
  bool HeldEnough() const;
  // The price widget says the player can pay (the balance itself without one).
  bool CanPay() const;

 private:
  ItemConfig* config_ = nullptr;
};
