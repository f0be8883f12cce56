/*
 * Shows the held items with observers on two levels. The list observes the whole inventory while
 * enabled and remakes its entries when the number of items changes. Each entry observes the
 * inventory under its own item's id until it is destroyed, and redraws itself. Both keep plain
 * Item pointers that they do not own.
 */
#include "_Core/Scripts/Features/Shop/UIInventory.h"

#include "_Core/Scripts/Features/Shop/RecordAccess.h"
#include "_Core/Scripts/UserData/UserInventory.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Objects.h"
#include "engine/util/Format.h"
#include "framework/util/ObjectExtension.h"

void UIInventoryItem::SetData(::Item* item) {
  // Set before subscribing, because subscribing draws at once through OnNotify, which reads item_.
  item_ = item;
  if (UserInventory* inventory = UserInventory::Ins(); inventory && item_)
    inventory->Subcribe(this, {std::to_string(item_->Id())});
}

void UIInventoryItem::OnDestroy() {
  if (!RecordsReachable()) return;
  if (UserInventory* inventory = UserInventory::Ins()) inventory->Unsubcribe(this);
}

void UIInventoryItem::OnNotify(IObservable*, const std::vector<std::string>&) {
  if (!item_) return;
  const ItemConfig* config = item_->Config();
  if (icon) icon->sprite = config ? config->icon.get() : nullptr;
  if (nameText) nameText->text = config ? config->name : "";
  if (amountText) amountText->text = strikeline::FormatGeneral(item_->Amount());
}

void UIInventory::OnEnable() {
  if (UserInventory* inventory = UserInventory::Ins()) inventory->Subcribe(this);
}

void UIInventory::OnDisable() {
  if (!RecordsReachable()) return;
  if (UserInventory* inventory = UserInventory::Ins()) inventory->Unsubcribe(this);
}

void UIInventory::OnNotify(IObservable*, const std::vector<std::string>&) {
  UserInventory* inventory = UserInventory::Ins();
  if (!inventory) return;
  std::vector<Item*> held = inventory->Items();
  // Going from 3 items to 4 remakes the list; a changed amount does not, as the entry redraws
  // itself. items_ outlives a disable, so enabling again with the same count keeps the entries.
  if (held.size() == items_.size()) return;
  ObjectExtension::RemoveAllChildren(*this);
  // Stored even without a template, so items() still reports what is held. The loop must read
  // items_, as held has been moved from.
  items_ = std::move(held);
  if (!itemTemplate) return;
  for (Item* item : items_) strikeline::Instantiate(*itemTemplate, &transform())->SetData(item);
}

void UIInventoryItem::Reflect(strikeline::TypeBuilder<UIInventoryItem>& t) {
  t.Field("icon", &UIInventoryItem::icon)
      .Field("nameText", &UIInventoryItem::nameText)
      .Field("amountText", &UIInventoryItem::amountText);
}

void UIInventory::Reflect(strikeline::TypeBuilder<UIInventory>& t) {
  t.Field("itemTemplate", &UIInventory::itemTemplate);
}
