/*
 * Registers the store and settings types with the engine's reflection, then adds the four player
 * records to the ProfileRecords catalogue. The catalogue ignores a name it already holds, so a
 * repeated call adds no second entry, and the order here is the order in which All() lists them.
 */
#include "_Core/Scripts/ProfileTypes.h"

#include "_Core/Scripts/Features/ConstantDefine.h"
#include "_Core/Scripts/Features/Currencies/CurrencySetting.h"
#include "_Core/Scripts/Features/Items/ItemSetting.h"
#include "_Core/Scripts/UserData/BasicUserData.h"
#include "_Core/Scripts/UserData/LocalData.h"
#include "_Core/Scripts/UserData/ProfileRecords.h"
#include "_Core/Scripts/UserData/UserCurrency.h"
#include "_Core/Scripts/UserData/UserInventory.h"
#include "gameplay/UserSaveData.h"

void RegisterProfileTypes() {
  strikeline::RegisterType<LocalData>();
  strikeline::RegisterType<ConstantDefine>();
  strikeline::RegisterType<CurrencySetting>();
  strikeline::RegisterType<ItemSetting>();

  ProfileRecords::Add<BasicUserData>();
  ProfileRecords::Add<UserCurrency>();
  ProfileRecords::Add<UserInventory>();
  ProfileRecords::Add<UserSaveData>();
}
