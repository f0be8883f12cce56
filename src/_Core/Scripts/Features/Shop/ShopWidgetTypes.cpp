// The reflected types of the shop and balance widgets.
#include "_Core/Scripts/Features/Shop/CheatCurrencyBtn.h"
#include "_Core/Scripts/Features/Shop/UICurrency.h"
#include "_Core/Scripts/Features/Shop/UIInventory.h"
#include "_Core/Scripts/Features/Shop/UIPrice.h"
#include "_Core/Scripts/Features/Shop/UIShop.h"
#include "_Core/Scripts/Features/Shop/UIShopItem.h"
#include "engine/core/Reflection.h"

// Registers the shop, price, balance, inventory and cheat button widgets with the engine's
// reflection in one call. A widget added to this group needs its own RegisterType line here.
void RegisterShopWidgetTypes() {
  using strikeline::RegisterType;
  RegisterType<UIShop>();
  RegisterType<UIShopItem>();
  RegisterType<UIPrice>();
  RegisterType<UICurrency>();
  RegisterType<UIInventory>();
  RegisterType<UIInventoryItem>();
  RegisterType<CheatCurrencyBtn>();
}
