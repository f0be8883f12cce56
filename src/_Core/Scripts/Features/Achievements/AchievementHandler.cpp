/*
 * Carries currency balances and item amounts over to the active achievements that require them.
 * Init subscribes to both records and runs through their present contents; after that OnNotify
 * picks a handler by record name, and the handler turns the notified scopes into currencies or
 * items. Both paths end in UpdateValueProgress, which does nothing while there is no achievement
 * record.
 */
#include "_Core/Scripts/Features/Achievements/AchievementHandler.h"

#include "_Core/Scripts/UserData/UserAchievement.h"
#include "_Core/Scripts/UserData/UserCurrency.h"
#include "_Core/Scripts/UserData/UserInventory.h"
#include "framework/core/FieldCodecs.h"

void AchievementHandler::Init() {
  // Handlers are in place before subscribing, so a notification finds its handler. Assigning by
  // key means a repeated Init replaces them instead of adding more.
  handlers[UserCurrency::TypeName()] = [this](const std::vector<std::string>& s) { HandleUserCurrencyChanged(s); };
  handlers[UserInventory::TypeName()] = [this](const std::vector<std::string>& s) { HandleUserInventoryChanged(s); };
  if (UserCurrency* currencies = UserCurrency::Ins()) {
    currencies->Subcribe(this);
    for (auto& [name, currency] : currencies->list)
      if (currency) UpdateValueProgress(*currency);
  }
  if (UserInventory* inventory = UserInventory::Ins()) {
    inventory->Subcribe(this);
    for (Item* item : inventory->Items()) UpdateValueProgress(*item);
  }
}

void AchievementHandler::OnNotify(IObservable* data, const std::vector<std::string>& scopes) {
  // A null or an observable that is not a UserData record gives null here and is ignored.
  auto* record = dynamic_cast<UserData*>(data);
  if (!record) return;
  auto it = handlers.find(record->RecordName());
  if (it != handlers.end()) it->second(scopes);
}

void AchievementHandler::HandleUserCurrencyChanged(const std::vector<std::string>& scopes) {
  UserCurrency* currencies = UserCurrency::Ins();
  if (!currencies) return;
  // Each scope is taken as a currency id; one that matches no currency is skipped.
  for (const std::string& scope : scopes)
    if (Currency* currency = currencies->Get(scope)) UpdateValueProgress(*currency);
}

void AchievementHandler::HandleUserInventoryChanged(const std::vector<std::string>& scopes) {
  UserInventory* inventory = UserInventory::Ins();
  if (!inventory) return;
  for (const std::string& scope : scopes) {
    int id = 0;
    // Item scopes are ids written as decimal text, so "12" leads to item 12 and other text is
    // passed over.
    if (!strikeline::record_detail::ParseDecimalInt(scope, id)) continue;
    if (Item* item = inventory->Find(id)) UpdateValueProgress(*item);
  }
}

void AchievementHandler::UpdateValueProgress(Currency& currency) {
  UserAchievement* record = UserAchievement::Ins();
  if (!record) return;
  for (Achievement* a : record->FindAllActiveByRequire(RequireType::UserCurrency, currency.id)) {
    // Passes the whole balance, not the change: going from 300 to 500 reports 500.
    a->UpdateProgress(currency.Value());
    a->Notify();
  }
}

void AchievementHandler::UpdateValueProgress(Item& item) {
  UserAchievement* record = UserAchievement::Ins();
  if (!record) return;
  for (Achievement* a : record->FindAllActiveByRequire(RequireType::UserItem, item.Id())) {
    a->UpdateProgress(item.Amount());
    a->Notify();
  }
}
