/*
 * Runs a shop tab: sorts its tiles, tracks the selected one and tries it on the preview character.
 * Selections arrive through onItemSelected; the base class moves the highlight, the kind's
 * override changes the preview and, for an owned item, writes its id to the save record, and
 * ShowEquipped then marks the tiles from that record. Opening a tab follows the same path with the
 * equipped item, so an item only tried on gives way to the worn one. The listener must be attached
 * before that first selection is raised.
 */
#include "gameplay/shop/UIShopHandler.h"

#include <algorithm>

#include "_Core/Scripts/Features/Items/ItemSetting.h"
#include "engine/core/FieldCodec.h"
#include "gameplay/UserSaveData.h"

using namespace strikeline;

void UIShopHandler::OnEnable() {
  selectedListener_ = onItemSelected += [this](UIShopItem* item) { ItemSelected(item); };
  // Sorting is done on enable only, so a purchase moves the tile the next time the tab opens.
  SortItems();
}

void UIShopHandler::OnDisable() { onItemSelected -= selectedListener_; }

void UIShopHandler::SortItems() {
  std::vector<ShopItem*> tiles = gameObject().GetComponentsInChildren<ShopItem>(true);
  std::vector<std::pair<ShopItem*, bool>> ranked;
  for (ShopItem* tile : tiles)
    if (!tile->gameObject().destroyRequested()) ranked.emplace_back(tile, tile->Owned());
  // Owned tiles come first, then lower prices: owned 500, unowned 100, owned 200 becomes owned
  // 200, owned 500, unowned 100. Equal prices keep their order, and a tile without a configuration
  // counts as price 0.
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
    if (a.second != b.second) return a.second;
    const int64_t pa = a.first->Config() ? a.first->Config()->price.value : 0;
    const int64_t pb = b.first->Config() ? b.first->Config()->price.value : 0;
    return pa < pb;
  });
  for (size_t i = 0; i < ranked.size(); ++i) ranked[i].first->transform().SetSiblingIndex(static_cast<int>(i));
}

bool UIShopHandler::OnItemSelected(UIShopItem* item) {
  // False tells the kinds' overrides to stop, so a repeated selection neither rebuilds the preview
  // nor writes the record. Null is let through and clears the selection.
  if (item && item == selectedItem_.get()) return false;
  if (ShopItem* previous = selectedItem_.get()) previous->SetSelected(false);
  ShopItem* tile = dynamic_cast<ShopItem*>(item);
  selectedItem_ = tile;
  if (tile) tile->SetSelected(true);
  return true;
}

void UIShopHandler::ShowEquipped() {
  const int equipped = EquippedId();
  for (ShopItem* tile : gameObject().GetComponentsInChildren<ShopItem>(true))
    tile->SetEquipped(tile->Config() && tile->Config()->id == equipped);
}

void UIShopHandler::OnBuyItem(UIShopItem* item) {
  // Without this the bought tile, already selected, would be turned away as a repeat and not
  // equipped.
  selectedItem_ = nullptr;
  onItemSelected(item);
}

void UIShopHandler::SelectEquipped(int equippedId) {
  if (onItemSelected.count() == 0) return;
  for (UIShopItem* entry : ShopItems())
    if (entry->Config() && entry->Config()->id == equippedId) {
      onItemSelected(entry);
      return;
    }
}

namespace {
// The item's configuration as authored (what the tile was made from, looked up again).
const ItemConfig* Authored(const UIShopItem* item) { return ItemSetting::Ins()->Find(item->Id()); }

bool IsOwned(const UIShopItem* item) {
  const auto* tile = dynamic_cast<const ShopItem*>(item);
  return tile && tile->Owned();
}
}  // namespace

void ModelShopHandler::OnEnable() {
  UIShopHandler::OnEnable();
  SelectEquipped(UserSaveData::InsOrThrow().formId);
}

int ModelShopHandler::EquippedId() const { return UserSaveData::InsOrThrow().formId; }

bool ModelShopHandler::OnItemSelected(UIShopItem* item) {
  if (!UIShopHandler::OnItemSelected(item) || !item) return false;
  // An item not owned is previewed only. For an owned one the record changes in memory and is
  // flagged; nothing is stored at this point.
  if (IsOwned(item)) {
    UserSaveData::InsOrThrow().formId = item->Id();
    UserSaveData::InsOrThrow().dirty = true;
  }
  ModelHandler* handler = characterPreview ? characterPreview->modelHandler() : nullptr;
  if (handler) {
    const ItemConfig* config = Authored(item);
    const ObjectAttribute* form = config ? config->Attr("Form") : nullptr;
    // The skin now on the preview is passed along, so trying a form keeps a skin being tried.
    // Without a "Form" attribute the template is null.
    handler->InitModel(form ? form->ValueAsTemplate() : nullptr, handler->Skin());
    // Each new model needs this scale to cancel the 1/150 set on its handler in
    // CharacterPreview::Awake.
    if (GameObject* model = handler->Model()) model->transform().SetLocalScale(Vector3(CharacterPreview::kModelScale));
  }
  return true;
}

void SkinShopHandler::OnEnable() {
  UIShopHandler::OnEnable();
  SelectEquipped(UserSaveData::InsOrThrow().skinId);
}

int SkinShopHandler::EquippedId() const { return UserSaveData::InsOrThrow().skinId; }

bool SkinShopHandler::OnItemSelected(UIShopItem* item) {
  if (!UIShopHandler::OnItemSelected(item) || !item) return false;
  const ItemConfig* config = Authored(item);
  const ObjectAttribute* skin = config ? config->Attr("Skin") : nullptr;
  if (ModelHandler* handler = characterPreview ? characterPreview->modelHandler() : nullptr)
    handler->SetSkin(skin ? skin->ValueAsSprite() : nullptr);
  if (IsOwned(item)) {
    UserSaveData::InsOrThrow().skinId = item->Id();
    UserSaveData::InsOrThrow().dirty = true;
  }
  return true;
}

void TrailShopHandler::OnEnable() {
  UIShopHandler::OnEnable();
  // Comes first so that the worn trail is on the preview before it plays.
  SelectEquipped(UserSaveData::InsOrThrow().trailId);
  if (!characterPreview) return;
  if (characterPreview->moveController) characterPreview->moveController->isRun = true;
  if (TrailControl* trail = characterPreview->trailControl()) trail->Play();
  if (::AnimatorHandler* animator = characterPreview->animatorHandler()) animator->Run();
  if (characterPreview->mainCharacter) characterPreview->mainCharacter->desiredRot = kRunHeading;
}

void TrailShopHandler::OnDisable() {
  UIShopHandler::OnDisable();
  if (!characterPreview) return;
  // Undoes what OnEnable set going, so the other tabs show the preview standing at its rest
  // heading.
  if (characterPreview->mainCharacter) characterPreview->mainCharacter->desiredRot = kRestHeading;
  if (::AnimatorHandler* animator = characterPreview->animatorHandler()) animator->Stop();
  if (TrailControl* trail = characterPreview->trailControl()) trail->Stop();
  if (characterPreview->moveController) characterPreview->moveController->isRun = false;
}

int TrailShopHandler::EquippedId() const { return UserSaveData::InsOrThrow().trailId; }

bool TrailShopHandler::OnItemSelected(UIShopItem* item) {
  if (!UIShopHandler::OnItemSelected(item) || !item) return false;
  if (IsOwned(item)) {
    UserSaveData::InsOrThrow().trailId = item->Id();
    UserSaveData::InsOrThrow().dirty = true;
  }
  TrailControl* trail = characterPreview ? characterPreview->trailControl() : nullptr;
  // True even with no trail to change: the selection itself did move.
  if (!trail) return true;
  const ItemConfig* config = Authored(item);
  const ObjectAttribute* attr = config ? config->Attr("Trail") : nullptr;
  GameObject* effect = attr ? attr->ValueAsTemplate() : nullptr;
  if (effect) {
    trail->SetTrailEffect(effect->GetComponentInChildren<ParticleSystem>(true));
    trail->Play();
  } else {
    // An item without an effect takes the previous trail off instead of leaving it on.
    trail->SetTrailEffect(nullptr);
  }
  return true;
}

void UIShopHandler::Reflect(strikeline::TypeBuilder<UIShopHandler>& t) { ReflectHandler(t); }

void ModelShopHandler::Reflect(strikeline::TypeBuilder<ModelShopHandler>& t) { ReflectHandler(t); }

void SkinShopHandler::Reflect(strikeline::TypeBuilder<SkinShopHandler>& t) { ReflectHandler(t); }

void TrailShopHandler::Reflect(strikeline::TypeBuilder<TrailShopHandler>& t) { ReflectHandler(t); }
