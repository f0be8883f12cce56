/*
 * Binds one item configuration to its widgets and keeps them in step with the player's currency
 * and inventory. SetData fills in the parts that stay fixed and subscribes; a later notification
 * from either record leads to UpdateUI, which works out ownership and affordability afresh. Button
 * clicks are passed on through the callbacks, so buying itself is left to the owner.
 */
#include "_Core/Scripts/Features/Shop/UIShopItem.h"

#include <string>

#include "_Core/Scripts/Features/Shop/RecordAccess.h"
#include "_Core/Scripts/UserData/UserCurrency.h"
#include "_Core/Scripts/UserData/UserInventory.h"
#include "engine/core/FieldCodec.h"

void UIShopItem::Awake() {
  strikeline::Ref<UIShopItem> self(this);
  if (buyButton)
    buyButton->onClick += [self] {
      if (self && self->onBuyClick) self->onBuyClick(self.get(), 1);
    };
  if (selectButton)
    selectButton->onClick += [self] {
      if (self && self->onSelectClick) self->onSelectClick(self.get());
    };
}

void UIShopItem::OnEnable() { Subscribe(); }

void UIShopItem::OnDisable() {
  if (!RecordsReachable()) return;
  if (UserCurrency* currencies = UserCurrency::Ins()) currencies->Unsubcribe(this);
  if (UserInventory* inventory = UserInventory::Ins()) inventory->Unsubcribe(this);
}

::Currency* UIShopItem::Currency() const {
  UserCurrency* record = UserCurrency::Ins();
  return record && config_ ? record->Get(config_->price.currency) : nullptr;
}

void UIShopItem::SetData(ItemConfig* config) {
  config_ = config;
  if (config_) {
    if (icon) icon->sprite = config_->icon.get();
    if (nameText) nameText->text = config_->name;
    if (price) price->SetPrice(config_->price);
  }
  // OnEnable subscribes too, but does nothing while there is no configuration, so an entry enabled
  // before it gets its data is subscribed here.
  Subscribe();
}

void UIShopItem::Subscribe() {
  if (!config_) return;
  if (UserCurrency* currencies = UserCurrency::Ins()) currencies->Subcribe(this, {config_->price.currency});
  if (UserInventory* inventory = UserInventory::Ins()) inventory->Subcribe(this);
}

void UIShopItem::OnNotify(IObservable*, const std::vector<std::string>&) { UpdateUI(); }

bool UIShopItem::HeldEnough() const {
  UserInventory* inventory = UserInventory::Ins();
  const Item* held = inventory && config_ ? inventory->Find(config_->id) : nullptr;
  // With a maxAmount of 1, holding 1 counts as owned; with 3, holding 2 does not. A negative
  // maxAmount makes a found inventory record enough.
  return held && (config_->maxAmount < 0 || held->Amount() >= config_->maxAmount);
}

bool UIShopItem::CanPay() const {
  if (price) return price->UserCanBuy();
  // Currency() gives null without a configuration, so a non-null balance also proves that
  // `config_` can be read on the next line.
  const ::Currency* balance = Currency();
  return balance && balance->Value() >= static_cast<double>(config_->price.value);
}

void UIShopItem::UpdateUI() {
  const bool owned = HeldEnough();
  if (price) {
    price->UpdateUI();
    price->gameObject().SetActive(!owned);
  }
  if (stateText) {
    stateText->gameObject().SetActive(owned);
    stateText->text = "Owned";
  }
  if (buyButton) buyButton->interactable = !owned && CanPay();
}

void UIShopItem::Reflect(strikeline::TypeBuilder<UIShopItem>& t) { ReflectBase(t); }
