// The character shop driven as a player drives it, for the headless tools and
// the tests: the shop view is shown, the kind's tab pressed, the tile's select
// button pressed and the view's buy button pressed, so that buying and
// equipping take exactly the paths of the screen. Needs the game scene
// (BootToMainMenu).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ShopView;
class ShopItem;

struct ShopEntry {
  int id = 0;
  std::string kind;  // "Skin", "Form" or "Trail"
  std::string name;
  int64_t price = 0;
  std::string currency;
  bool owned = false;
  bool equipped = false;
};

// What Buy or Equip did; `error` is one line for the player when refused.
struct ShopResult {
  std::string error;
  ShopEntry item;
  double balanceAfter = 0;  // of the item's price currency
  bool ok() const { return error.empty(); }
};

class ShopDriver {
 public:
  // Shows "Shop" (once) and lets it settle; throws std::runtime_error without one.
  static ShopView& Open();
  // Hides the shop by going back, as its back button does; the level's
  // character is dressed again from the record.
  static void Close();
  // Every item in the order the shop shows it: skins, then forms, then trails.
  static std::vector<ShopEntry> List();
  // Refused (nothing spent or changed): an unknown name, an item already owned,
  // one the balance does not cover (the buy button is not shown).
  static ShopResult Buy(const std::string& name);
  // Refused: an unknown name, an item not owned.
  static ShopResult Equip(const std::string& name);
  // The tile of that item, its kind's tab shown first; none when unknown.
  static ShopItem* ShowTile(const std::string& name);
};
