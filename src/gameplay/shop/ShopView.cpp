/*
 * Joins the shop's tabs to its buy button, its preview stage and the player's records. A tile
 * selection raised by a tab reaches OnItemSelected, which remembers the tile and offers either the
 * button or a short-of-money line. A press then runs OnBuyClick, which adds the item, takes the
 * price and hands the tile back to its tab. That tab raises the selection again, so the button
 * goes and the item is equipped. Tab listeners last from enable to disable, the record
 * subscription from show to hide.
 */
#include "gameplay/shop/ShopView.h"

#include "_Core/Scripts/Features/Shop/RecordAccess.h"
#include "_Core/Scripts/UserData/LocalData.h"
#include "_Core/Scripts/UserData/UserCurrency.h"
#include "_Core/Scripts/UserData/UserInventory.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Objects.h"
#include "engine/util/Format.h"
#include "framework/ui/DialogManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/UserSaveData.h"
#include "services/TrackingManager.h"

using namespace strikeline;

void ShopView::Awake() {
  // The click callbacks are not taken off again, so each holds this reference and tests it before
  // using the view.
  const strikeline::Ref<ShopView> self(this);
  View::Awake();
  if (buyButton)
    buyButton->onClick += [self] {
      if (self) self->OnBuyClick();
    };
  if (backButton)
    backButton->onClick += [self] {
      if (self) self->GoBack();
    };
  if (spinButton)
    spinButton->onClick += [self] {
      if (self) self->ShowLuckySpin();
    };
  // The stage is a 3D scene of its own: it leaves the canvas so that its
  // objects have world positions, and comes and goes with the view.
  if (previewStage) {
    previewStage->transform().SetParent(nullptr, false);
    previewStage->SetActive(gameObject().activeInHierarchy());
  }
}

void ShopView::OnDestroy() {
  // Awake took the stage out of the view's hierarchy, so it is not destroyed along with the view.
  if (previewStage && !previewStage->destroyRequested()) Destroy(previewStage.get());
}

void ShopView::OnEnable() {
  listeners_.clear();
  for (const Ref<UIShopHandler>& shop : shops)
    if (shop)
      listeners_.emplace_back(
          shop, shop->onItemSelected += [this](UIShopItem* item) { OnItemSelected(item); });
  if (previewStage) previewStage->SetActive(true);
}

void ShopView::OnDisable() {
  // A tab may be destroyed before the view is disabled, hence the test.
  for (auto& [shop, id] : listeners_)
    if (shop) shop->onItemSelected -= id;
  listeners_.clear();
  if (previewStage) previewStage->SetActive(false);
}

void ShopView::OnWillShow(const Params& params) {
  View::OnWillShow(params);
  if (UserSaveData* save = UserSaveData::Ins()) save->Subcribe(this);
}

void ShopView::OnWillHide() {
  View::OnWillHide();
  for (const Ref<UIShopHandler>& shop : shops)
    if (shop) shop->UpdateViewWillHide();
  if (RecordsReachable())
    if (UserSaveData* save = UserSaveData::Ins()) save->Unsubcribe(this);
  // Equipping in the shop changes the record and the preview; the level's own character takes up
  // the new look here.
  if (GameManager* level = FindObjectOfType<GameManager>()) level->UpdateCharacterSkin();
}

void ShopView::OnNotify(IObservable*, const std::vector<std::string>&) {}

void ShopView::OnItemSelected(UIShopItem* item) {
  selectedShopItem_ = item;
  if (!buyButton || !item) return;
  const auto* tile = dynamic_cast<const ShopItem*>(item);
  const bool owned = tile && tile->Owned();
  bool affordable = false;
  if (!owned && item->Config())
    if (const Currency* balance = item->Currency())
      affordable = balance->Value() >= static_cast<double>(item->Config()->price.value);
  // At a price of 300 a balance of 300 shows the button, while 299, or no balance record at all,
  // shows the short line. An owned item shows neither.
  buyButton->gameObject().SetActive(!owned && affordable);
  if (Text* shortText = cashShortText.get()) {
    const bool shortOfCash = !owned && !affordable && item->Config();
    shortText->gameObject().SetActive(shortOfCash);
    if (shortOfCash) shortText->text = "NOT ENOUGH " + Capitals(item->Config()->price.currency);
  }
}

void ShopView::OnBuyClick() {
  UIShopItem* item = selectedShopItem_.get();
  const ItemConfig* config = item ? item->Config() : nullptr;
  if (!config) return;
  const auto* tile = dynamic_cast<const ShopItem*>(item);
  // A further press on an item just bought ends here without a second charge.
  if (tile ? tile->Owned() : UserInventory::InsOrThrow().Find(config->id) != nullptr) return;
  // The item is saved before the price is: a process killed between the two
  // writes leaves the item owned and unpaid, never paid for and not owned.
  UserInventory::InsOrThrow().AddItem(config->id, 1);
  LocalData::Save(UserInventory::Ins());
  if (Currency* balance = UserCurrency::InsOrThrow().Get(config->price.currency)) {
    balance->AddValue(-static_cast<double>(config->price.value), true);
    if (auto* tracking = TrackingManager::Ins())
      tracking->sendTrackingCurrencySpent(config->price.currency, static_cast<float>(config->price.value),
                                          std::string(ItemTypeName(config->type)), config->name);
  }
  for (const Ref<UIShopHandler>& shop : shops)
    if (shop && shop->itemType == config->type) {
      // Must follow the adding of the item: the tab equips it only if the inventory already holds
      // it.
      shop->OnBuyItem(item);
      break;
    }
}

void ShopView::ShowLuckySpin() {
  if (DialogManager* dialogs = DialogManager::Ins()) dialogs->Show("LuckySpin");
}

void ShopView::Reflect(strikeline::TypeBuilder<ShopView>& t) {
  ReflectBase(t);
  t.Field("buyButton", &ShopView::buyButton)
      .Field("shops", &ShopView::shops)
      .Field("cashShortText", &ShopView::cashShortText)
      .Field("backButton", &ShopView::backButton)
      .Field("spinButton", &ShopView::spinButton)
      .Field("previewStage", &ShopView::previewStage);
}
