/*
 * Fills a shop list from the item configuration and turns clicks on its entries into selections
 * and purchases. Awake empties the container, then clones the template for each item of the chosen
 * type, gives the clone its configuration and points its two callbacks back here. A purchase runs
 * through inventory, save, currency balance and tracking in that order, and the spending is
 * reported when a balance was found.
 */
#include "_Core/Scripts/Features/Shop/UIShop.h"

#include "_Core/Scripts/Features/Items/ItemSetting.h"
#include "_Core/Scripts/UserData/LocalData.h"
#include "_Core/Scripts/UserData/UserCurrency.h"
#include "_Core/Scripts/UserData/UserInventory.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Objects.h"
#include "framework/util/ObjectExtension.h"
#include "services/TrackingManager.h"

void UIShop::Awake() {
  ObjectExtension::RemoveAllChildren(*this);
  shopItems_.clear();
  if (!itemTemplate) return;
  strikeline::Ref<UIShop> self(this);
  for (ItemConfig* config : ItemSetting::Ins()->FindAllByType(itemType)) {
    UIShopItem* entry = strikeline::Instantiate(*itemTemplate, &transform());
    entry->SetData(config);
    entry->onBuyClick = [self](UIShopItem* e, int amount) {
      if (self) self->OnBuyItem(e, amount);
    };
    entry->onSelectClick = [self](UIShopItem* e) {
      if (self) self->OnSelectItem(e);
    };
    shopItems_.push_back(entry);
  }
}

void UIShop::OnSelectItem(UIShopItem* shopItem) { onItemSelected(shopItem); }

void UIShop::OnBuyItem(UIShopItem* shopItem, int amount) {
  const ItemConfig* config = shopItem ? shopItem->Config() : nullptr;
  if (!config) return;
  // The item is saved before the price is: a process killed between the two
  // writes leaves the item owned and unpaid, never paid for and not owned.
  UserInventory::InsOrThrow().AddItem(config->id, amount);
  LocalData::Save(UserInventory::Ins());
  if (Currency* balance = UserCurrency::InsOrThrow().Get(config->price.currency)) {
    // The charge is a negative addition: two of an item priced 50 add -100. The `true` has the
    // balance saved and its observers told in the same call.
    balance->AddValue(-static_cast<double>(config->price.value * amount), true);
    if (auto* tracking = TrackingManager::Ins())
      tracking->sendTrackingCurrencySpent(config->price.currency, static_cast<float>(config->price.value * amount),
                                          std::string(ItemTypeName(config->type)), config->name);
  }
}

void UIShop::Reflect(strikeline::TypeBuilder<UIShop>& t) { ReflectBase(t); }
