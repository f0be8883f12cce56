// The authored items ("ItemSetting.json"), with a run-time index by kind.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "_Core/Scripts/Features/Items/ItemConfig.h"
#include "engine/core/Reflection.h"
#include "framework/core/SingletonScriptObject.h"

class ItemSetting : public SingletonScriptObject<ItemSetting> {
  STRIKELINE_TYPE(ItemSetting)
 public:
  // In authored order; shared so that held items can keep their configuration.
  std::vector<std::shared_ptr<ItemConfig>> items;

  // Builds the index by kind; called when the asset is first reached.
  void Init();
  // The kind's configurations in authored order: the same list on every call, made
  // empty on first use.
  std::vector<ItemConfig*>& FindAllByType(ItemType type);
  // The first configuration with that id, or none.
  ItemConfig* Find(int itemId) const;
  std::shared_ptr<ItemConfig> FindShared(int itemId) const;

  // Authoring operations.
  void AddItem(ItemConfig item);
  void RemoveAllByType(ItemType type);

  // Rejects an item or attribute type that is no member of its enumeration, an
  // id an earlier item has, and a negative price.
  void OnLoaded() override;
  std::vector<const char*> RequiredFields() const override { return {"items"}; }

  static void Reflect(strikeline::TypeBuilder<ItemSetting>& t);

 private:
  std::map<ItemType, std::vector<ItemConfig*>> map;
};
