// Project-wide authored constants ("ConstantDefine.json"): the lists from which the
// enumerations of Constants/ are generated, and the debug switch.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "_Core/Scripts/Features/Items/ItemDefine.h"
#include "engine/core/Reflection.h"
#include "framework/core/SingletonScriptObject.h"

class ConstantDefine : public SingletonScriptObject<ConstantDefine> {
  STRIKELINE_TYPE(ConstantDefine)
 public:
  std::map<std::string, bool> shows;    // nothing reads it
  std::vector<std::string> actions;     // GameAction members (none in this game)
  std::vector<ItemDefine> itemDefines;  // the item kinds; ItemType members
  std::vector<std::string> requireTypes{"UserCurrency", "UserItem", "Action"};  // RequireType, in value order
  std::vector<std::string> rewardTypes{"Currency", "Item"};                     // RewardType, in value order
  // The debug buttons show themselves, when created, only if this is set.
  bool cheatEnabled = false;
  bool adsEnabled = true;  // nothing reads it
  // Where the authoring tool writes the generated sources (project paths).
  std::string constantPath = "/Plugins/_Core/Scripts/Features/Constants/";
  std::string userCurrencyPath = "/Plugins/_Core/Scripts/UserData/UserCurrency";

  // The first item kind named exactly `name`, or none.
  ItemDefine* FindItemByName(const std::string& name);

  static void Reflect(strikeline::TypeBuilder<ConstantDefine>& t);
};
