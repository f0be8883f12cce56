// A character-shop tab: the shop list of one look kind, shown in owned-first,
// cheapest-first order, that previews the selected tile on the shop's preview
// character. The kinds' handlers below equip what the player owns.
#pragma once

#include "_Core/Scripts/Features/Shop/UIShop.h"
#include "gameplay/shop/CharacterPreview.h"
#include "gameplay/shop/ShopItem.h"

class UIShopHandler : public UIShop {
  STRIKELINE_TYPE(UIShopHandler)
 public:
  strikeline::Ref<::CharacterPreview> characterPreview;

  ShopItem* SelectedItem() const { return selectedItem_.get(); }

  void OnEnable() override;
  void OnDisable() override;
  // A hook for the kinds' handlers when the shop view hides; nothing here.
  virtual void UpdateViewWillHide() {}
  // Selects the tile (false when it already is the selection).
  virtual bool OnItemSelected(UIShopItem* item);

  void ItemSelected(UIShopItem* item) {
    OnItemSelected(item);
    ShowEquipped();
  }
  // The id of the item of this kind the character wears (the record's); 0 for none.
  virtual int EquippedId() const { return 0; }
  // Marks the equipped item's tiles "Selected", whichever tile is previewed.
  void ShowEquipped();
  // After a purchase: clears the selection and raises onItemSelected, so that the
  // bought item is selected afresh and, owned now, equipped.
  void OnBuyItem(UIShopItem* item);
  using UIShop::OnBuyItem;

  template <class T>
  static void ReflectHandler(strikeline::TypeBuilder<T>& t) {
    ReflectBase(t);
    t.Field("characterPreview", &UIShopHandler::characterPreview);
  }
  static void Reflect(strikeline::TypeBuilder<UIShopHandler>& t);

 protected:
  // Raises onItemSelected with the first tile of the item `equippedId`, if anyone listens.
  void SelectEquipped(int equippedId);

 private:
  void SortItems();
  strikeline::Ref<ShopItem> selectedItem_;
  strikeline::ListenerId selectedListener_ = 0;
};

class ModelShopHandler : public UIShopHandler {
  STRIKELINE_TYPE(ModelShopHandler)
 public:
  void OnEnable() override;
  bool OnItemSelected(UIShopItem* item) override;
  int EquippedId() const override;
  static void Reflect(strikeline::TypeBuilder<ModelShopHandler>& t);
};

class SkinShopHandler : public UIShopHandler {
  STRIKELINE_TYPE(SkinShopHandler)
 public:
  void OnEnable() override;
  bool OnItemSelected(UIShopItem* item) override;
  int EquippedId() const override;
  void UpdateViewWillHide() override { UIShopHandler::UpdateViewWillHide(); }
  static void Reflect(strikeline::TypeBuilder<SkinShopHandler>& t);
};

// Also runs the preview with its trail while the tab is shown.
class TrailShopHandler : public UIShopHandler {
  STRIKELINE_TYPE(TrailShopHandler)
 public:
  static constexpr float kRunHeading = -90;
  static constexpr float kRestHeading = 180;

  void OnEnable() override;
  void OnDisable() override;
  bool OnItemSelected(UIShopItem* item) override;
  int EquippedId() const override;
  static void Reflect(strikeline::TypeBuilder<TrailShopHandler>& t);
};
