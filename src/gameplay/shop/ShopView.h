// The character shop ("Shop"): one tab per look kind, the preview character,
// the balance and the buy button for the selected tile, or, where the balance
// is short of its price, a line saying so. Hiding it dresses the
// level's character again from the record.
#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/IObserver.h"
#include "framework/ui/View.h"
#include "gameplay/shop/UIShopHandler.h"

class ShopView : public View, public IObserver {
  STRIKELINE_TYPE(ShopView)
 public:
  strikeline::Ref<strikeline::Button> buyButton;
  std::vector<strikeline::Ref<UIShopHandler>> shops;
  strikeline::Ref<strikeline::Text> cashShortText;  // "NOT ENOUGH CASH", in the buy button's place
  // Optional: the back button and the lucky-spin button of the layout.
  strikeline::Ref<strikeline::Button> backButton;
  strikeline::Ref<strikeline::Button> spinButton;
  // The preview's stage (its camera, ground and character): shown with the view.
  strikeline::Ref<strikeline::GameObject> previewStage;

  UIShopItem* SelectedShopItem() const { return selectedShopItem_.get(); }

  void OnWillShow(const Params& params) override;
  void OnWillHide() override;
  void OnNotify(IObservable* data, const std::vector<std::string>& scopes) override;

  void OnItemSelected(UIShopItem* item);
  // Pays for the selected tile, adds it and lets its kind's handler equip it.
  void OnBuyClick();
  void ShowLuckySpin();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  static void Reflect(strikeline::TypeBuilder<ShopView>& t);

 private:
  strikeline::Ref<UIShopItem> selectedShopItem_;
  std::vector<std::pair<strikeline::Ref<UIShopHandler>, strikeline::ListenerId>> listeners_;
};
