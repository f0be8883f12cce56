// The reflected types of the character shop.
#include "engine/core/Reflection.h"
#include "gameplay/shop/CharacterPreview.h"
#include "gameplay/shop/MoveController.h"
#include "gameplay/shop/ShopItem.h"
#include "gameplay/shop/ShopView.h"
#include "gameplay/shop/UIShopHandler.h"

// Makes the shop's behaviours known to the engine's reflection. Derived tiles and tabs are
// registered beside their bases, since each has a Reflect of its own.
void RegisterShopTypes() {
  using strikeline::RegisterType;
  RegisterType<MoveController>();
  RegisterType<CharacterPreview>();
  RegisterType<ShopItem>();
  RegisterType<TrailShopItem>();
  RegisterType<UIShopHandler>();
  RegisterType<ModelShopHandler>();
  RegisterType<SkinShopHandler>();
  RegisterType<TrailShopHandler>();
  RegisterType<ShopView>();
}
