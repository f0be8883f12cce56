// The held items as a list of entries made from `itemTemplate`. The list is
// made again only when the number of held items changes; each entry keeps its
// own amount up to date.
#pragma once

#include <vector>

#include "_Core/Scripts/UserData/Item.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/IObserver.h"

class UIInventoryItem : public strikeline::Behaviour, public IObserver {
  STRIKELINE_TYPE(UIInventoryItem)
 public:
  strikeline::Ref<strikeline::Image> icon;
  strikeline::Ref<strikeline::Text> nameText;
  strikeline::Ref<strikeline::Text> amountText;

  ::Item* Item() const { return item_; }
  // Observes the inventory under the item's id (draws at once).
  void SetData(::Item* item);
  void OnNotify(IObservable* data, const std::vector<std::string>& scopes) override;

  void OnDestroy() override;

  static void Reflect(strikeline::TypeBuilder<UIInventoryItem>& t);

 private:
  ::Item* item_ = nullptr;
};

class UIInventory : public strikeline::Behaviour, public IObserver {
  STRIKELINE_TYPE(UIInventory)
 public:
  strikeline::Ref<UIInventoryItem> itemTemplate;

  const std::vector<Item*>& items() const { return items_; }
  void OnNotify(IObservable* data, const std::vector<std::string>& scopes) override;

  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(strikeline::TypeBuilder<UIInventory>& t);

 private:
  std::vector<Item*> items_;
};
