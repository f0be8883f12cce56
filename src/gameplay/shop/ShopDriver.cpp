/*
 * Works the shop by item name: a name is looked up to its configuration, then to the tab of its
 * type, then to its tile, whose buttons are pressed. Each press is followed by stepping the
 * runtime, so the shop's handlers and records have caught up before the result is read. The driver
 * holds no state of its own; ownership, equipped ids and balances are read from the player's
 * records on each call. ShowTile, List and Buy open the shop when it is not up.
 */
#include "gameplay/shop/ShopDriver.h"

#include <stdexcept>

#include "_Core/Scripts/Features/Items/ItemSetting.h"
#include "_Core/Scripts/UserData/UserCurrency.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/util/Format.h"
#include "framework/ui/UITabLabel.h"
#include "framework/ui/ViewManager.h"
#include "gameplay/UserSaveData.h"
#include "gameplay/shop/ShopView.h"

using namespace strikeline;

namespace {
constexpr double kSettle = 0.6;  // seconds for a show or hide animation

void Settle() { Runtime::Current().StepSeconds(kSettle); }

int EquippedId(ItemType type) {
  const UserSaveData& save = UserSaveData::InsOrThrow();
  switch (type) {
    case ItemType::Skin:
      return save.skinId;
    case ItemType::Form:
      return save.formId;
    case ItemType::Trail:
      return save.trailId;
  }
  return 0;
}

ShopEntry EntryOf(const ItemConfig& config, bool owned) {
  ShopEntry e;
  e.id = config.id;
  e.kind = std::string(ItemTypeName(config.type));
  e.name = config.name;
  e.price = config.price.value;
  e.currency = config.price.currency;
  e.owned = owned;
  // Taken from the record rather than from the tile, so Equip can use it to check that the change
  // reached the record.
  e.equipped = EquippedId(config.type) == config.id;
  return e;
}

std::string FormatBalance(double v) { return FormatGeneral(v); }

double Balance(const std::string& currency) {
  const Currency* balance = UserCurrency::InsOrThrow().Get(currency);
  return balance ? balance->Value() : 0;
}

// Null unless the shop is both the current view and active, which keeps Open and Close from acting
// on a hidden one.
ShopView* Shown() {
  ViewManager* views = ViewManager::Ins();
  auto* shop = views ? dynamic_cast<ShopView*>(views->CurrentView()) : nullptr;
  return shop && shop->gameObject().activeInHierarchy() ? shop : nullptr;
}

UIShopHandler* HandlerOf(ShopView& view, ItemType type) {
  for (const Ref<UIShopHandler>& shop : view.shops)
    if (shop && shop->itemType == type) return shop.get();
  return nullptr;
}

// Presses the tab label whose panel holds the handler, as a player does.
void ShowTab(ShopView& view, UIShopHandler& handler) {
  // An open tab is left alone: the press is needed only to enable the list, which sorts it and
  // selects the equipped item.
  if (handler.isActiveAndEnabled()) return;
  for (UITabLabel* label : view.gameObject().GetComponentsInChildren<UITabLabel>(true))
    if (label->tabContent && &label->tabContent->gameObject() == &handler.gameObject()) {
      if (Button* button = label->Button()) button->Press();
      Runtime::Current().Step();
      return;
    }
  throw std::runtime_error("the shop has no tab for its " + std::string(ItemTypeName(handler.itemType)) + " list");
}

const ItemConfig* ConfigNamed(const std::string& name) {
  for (const auto& item : ItemSetting::Ins()->items)
    if (item && item->name == name) return item.get();
  return nullptr;
}

// Presses the tile's own select button (the tile itself).
void Select(ShopItem& tile) {
  if (tile.selectButton)
    tile.selectButton->Press();
  else if (tile.onSelectClick)
    tile.onSelectClick(&tile);
  Runtime::Current().Step();
}

// The named item's tile shown, and what Buy or Equip answers before anything
// is pressed; none, the error set, when the shop has no such item.
ShopItem* TileFor(const std::string& name, ShopResult& result) {
  ShopItem* tile = ShopDriver::ShowTile(name);
  if (!tile) {
    result.error = "no item named '" + name + "' in the shop";
    return nullptr;
  }
  // Filled in before any press, so a refusal still reports the item and the balance.
  result.item = EntryOf(*tile->Config(), tile->Owned());
  result.balanceAfter = Balance(tile->Config()->price.currency);
  return tile;
}
}  // namespace

ShopView& ShopDriver::Open() {
  if (ShopView* shop = Shown()) return *shop;
  ViewManager* views = ViewManager::Ins();
  if (!views || !views->ShowWithParams("Shop", {})) throw std::runtime_error("the game has no Shop view");
  Settle();
  ShopView* shop = Shown();
  if (!shop) throw std::runtime_error("the Shop view did not come up");
  return *shop;
}

void ShopDriver::Close() {
  if (!Shown()) return;
  ShopView* shop = Shown();
  if (shop->backButton)
    shop->backButton->Press();
  else
    shop->GoBack();
  Settle();
}

ShopItem* ShopDriver::ShowTile(const std::string& name) {
  const ItemConfig* config = ConfigNamed(name);
  if (!config) return nullptr;
  ShopView& view = Open();
  UIShopHandler* handler = HandlerOf(view, config->type);
  if (!handler) return nullptr;
  ShowTab(view, *handler);
  // Tiles are matched by the address of their configuration, not by id, so Config() must return
  // the very object held in ItemSetting.
  for (UIShopItem* entry : handler->ShopItems())
    if (entry->Config() == config) return dynamic_cast<ShopItem*>(entry);
  return nullptr;
}

std::vector<ShopEntry> ShopDriver::List() {
  std::vector<ShopEntry> out;
  ShopView& view = Open();
  // Leaves the last tab found open, since a tab has to be shown before its order is current:
  // sorting happens when its handler is enabled.
  for (ItemType type : {ItemType::Skin, ItemType::Form, ItemType::Trail}) {
    UIShopHandler* handler = HandlerOf(view, type);
    if (!handler) continue;
    ShowTab(view, *handler);
    // The order on the screen: the tiles' sibling order.
    for (Transform* child : handler->transform().children())
      if (auto* tile = child->gameObject().GetComponent<ShopItem>();
          tile && tile->Config() && !child->gameObject().destroyRequested())
        out.push_back(EntryOf(*tile->Config(), tile->Owned()));
  }
  return out;
}

ShopResult ShopDriver::Buy(const std::string& name) {
  ShopResult result;
  ShopItem* tile = TileFor(name, result);
  if (!tile) return result;
  const ItemConfig& config = *tile->Config();
  if (tile->Owned()) {
    result.error = "'" + name + "' is already owned";
    return result;
  }
  // Selecting makes ShopView decide whether the buy button shows, so it must come before the
  // button is read.
  Select(*tile);
  ShopView& view = Open();
  Button* buy = view.buyButton.get();
  // The button is the verdict on price: at a price of 300 and a balance of 250 the view hides it,
  // and the error quotes both numbers.
  if (!buy || !buy->gameObject().activeInHierarchy() || !buy->isInteractable()) {
    result.error = "cannot afford '" + name + "': it costs " + std::to_string(config.price.value) + " " +
                   config.price.currency + ", the balance is " + FormatBalance(result.balanceAfter);
    return result;
  }
  buy->Press();
  Runtime::Current().Step();
  // Read again after the step: a balance of 500 less a price of 300 is reported as 200, and
  // ownership tells whether the purchase happened.
  result.item = EntryOf(config, tile->Owned());
  result.balanceAfter = Balance(config.price.currency);
  if (!tile->Owned()) result.error = "the purchase of '" + name + "' did not go through";
  return result;
}

ShopResult ShopDriver::Equip(const std::string& name) {
  ShopResult result;
  ShopItem* tile = TileFor(name, result);
  if (!tile) return result;
  const ItemConfig& config = *tile->Config();
  if (!tile->Owned()) {
    result.error = "'" + name + "' is not owned (buy it first)";
    return result;
  }
  // Selecting an owned tile is what equips it. A tile already selected is not pressed, as its
  // handler ignores a repeat selection; the record check below decides the outcome.
  if (!tile->Selected()) Select(*tile);
  result.item = EntryOf(config, true);
  if (!result.item.equipped) result.error = "'" + name + "' could not be equipped";
  return result;
}
