#include "gameplay/UserSaveData.h"

#include <limits>
#include <string>

#include "_Core/Scripts/Features/Items/ItemSetting.h"
#include "_Core/Scripts/UserData/BasicUserData.h"
#include "_Core/Scripts/UserData/UserInventory.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"

namespace {
// The id of the first owned item of the kind; 0 (no item) with an error line when
// the starting inventory holds none.
int FirstOwned(UserInventory& inventory, ItemType type) {
  const std::vector<Item*>& owned = inventory.FindAllByType(type);
  if (!owned.empty()) return owned.front()->Id();
  strikeline::Log::Error(std::string("UserSaveData: the starting inventory holds no ") +
                         std::string(ItemTypeName(type)) + " item");
  return 0;
}

const ObjectAttribute* LookAttribute(int itemId, const char* attr) {
  const ItemConfig* config = ItemSetting::Ins()->Find(itemId);
  return config ? config->Attr(attr) : nullptr;
}
}  // namespace

void UserSaveData::OnInit() {
  SavedRecord<UserSaveData>::OnInit();
  level = 1;
  stage = 1;
  haveTutorial = true;
  if (UserInventory* inventory = UserInventory::Ins()) {
    skinId = FirstOwned(*inventory, ItemType::Skin);
    formId = FirstOwned(*inventory, ItemType::Form);
    trailId = FirstOwned(*inventory, ItemType::Trail);
  }
  if (BasicUserData* basic = BasicUserData::Ins()) {
    basic->vip = true;
    // Written now: this runs once per device, so a flag kept only in memory until
    // the quit save would be lost for good by a crash.
    basic->Save();
  }
}

void UserSaveData::UpdateNextLevel() {
  // The last int stays the level (a win there would wrap to a damaged record).
  if (level < std::numeric_limits<int>::max()) level += 1;
  SaveAndNotify({"level"});
}

strikeline::Sprite* UserSaveData::CharacterSkin() const {
  const ObjectAttribute* a = LookAttribute(skinId, "Skin");
  return a ? a->ValueAsSprite() : nullptr;
}

strikeline::GameObject* UserSaveData::CharacterForm() const {
  const ObjectAttribute* a = LookAttribute(formId, "Form");
  return a ? a->ValueAsTemplate() : nullptr;
}

strikeline::ParticleSystem* UserSaveData::TrailEffect() const {
  const ObjectAttribute* a = LookAttribute(trailId, "Trail");
  strikeline::GameObject* effect = a ? a->ValueAsTemplate() : nullptr;
  return effect ? effect->GetComponentInChildren<strikeline::ParticleSystem>(true) : nullptr;
}

void UserSaveData::CheckSaved(const UserSaveData& record, strikeline::ReadContext& ctx) {
  if (record.level < 1) {
    strikeline::JsonStep step(ctx, "level");
    ctx.Fail("a level from 1 on, not " + std::to_string(record.level));
  }
}

void UserSaveData::Reflect(strikeline::TypeBuilder<UserSaveData>& t) {
  t.Field("level", &UserSaveData::level)
      .Field("stage", &UserSaveData::stage)
      .Field("reachLastLevel", &UserSaveData::reachLastLevel)
      .Field("haveTutorial", &UserSaveData::haveTutorial)
      .Field("tutorialStep", &UserSaveData::tutorialStep)
      .Field("skinId", &UserSaveData::skinId)
      .Field("formId", &UserSaveData::formId)
      .Field("trailId", &UserSaveData::trailId);
}
