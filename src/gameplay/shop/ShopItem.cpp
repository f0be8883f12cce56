/*
 * Keeps a shop tile's look in step with its ownership, selection and equipped state. Ownership is
 * asked of the inventory each time, while the shop handler sets the other two. Both setters redraw
 * the state line through the virtual ShowOwnership, which is how a trail tile puts "Review" back
 * after the base has hidden the line.
 */
#include "gameplay/shop/ShopItem.h"

#include "_Core/Scripts/UserData/BasicUserData.h"
#include "_Core/Scripts/UserData/UserInventory.h"
#include "engine/core/FieldCodec.h"

bool ShopItem::Owned() const {
  UserInventory* inventory = UserInventory::Ins();
  return inventory && Config() && inventory->Find(Config()->id) != nullptr;
}

void ShopItem::ShowState(const char* text) {
  if (!stateText) return;
  stateText->gameObject().SetActive(true);
  stateText->text = text;
}

void ShopItem::ShowOwnership() {
  const bool owned = Owned();
  if (stateText) stateText->gameObject().SetActive(owned);
  if (owned) ShowState(equipped_ ? "Selected" : "Owned");
}

void ShopItem::SetSelected(bool selected) {
  selected_ = selected;
  if (selectBorder) selectBorder->SetActive(selected);
  ShowOwnership();
}

void ShopItem::SetEquipped(bool equipped) {
  equipped_ = equipped;
  ShowOwnership();
}

void ShopItem::UpdateUI() {
  UIShopItem::UpdateUI();
  const bool owned = Owned();
  // Comes after the base update so that this text has the last word.
  if (owned && equipped_) ShowState("Selected");
  if (border) border->sprite = owned ? ownSprite.get() : normalSprite.get();
  if (disable) disable->gameObject().SetActive(!owned && !CanPay());
  // Only ever switches the button on: an owned tile can be pressed even where the base left it
  // disabled.
  if (buyButton && !buyButton->interactable) buyButton->interactable = owned;
}

bool TrailShopItem::ReviewOnly() const {
  // Without user data the player counts as not VIP.
  const BasicUserData* basic = BasicUserData::Ins();
  return !(basic && basic->vip) && !Owned();
}

void TrailShopItem::ShowOwnership() {
  ShopItem::ShowOwnership();
  if (ReviewOnly()) ShowState("Review");
}

void TrailShopItem::UpdateUI() {
  ShopItem::UpdateUI();
  if (!ReviewOnly()) return;
  if (disable) disable->gameObject().SetActive(false);
  if (price) price->gameObject().SetActive(false);
  ShowState("Review");
}

void ShopItem::Reflect(strikeline::TypeBuilder<ShopItem>& t) { ReflectShopItem(t); }

void TrailShopItem::Reflect(strikeline::TypeBuilder<TrailShopItem>& t) { ReflectShopItem(t); }
