/*
 * Gives records their common operations: saving goes through LocalData, and changes go out through
 * the record's own observer list.
 */
#include "_Core/Scripts/UserData/UserData.h"

#include <nlohmann/json.hpp>

#include "_Core/Scripts/UserData/LocalData.h"
#include "engine/core/Reflection.h"

void UserData::Save() { LocalData::Save(this); }

void UserData::Subcribe(IObserver* observer, const std::vector<std::string>& scopes) {
  if (observer == nullptr) return;
  provider.Subcribe(observer, scopes);
  // The observer is already registered here, so a change it makes while drawing reaches it too.
  observer->OnNotify(this, scopes);
}

void UserData::Unsubcribe(IObserver* observer) { provider.Unsubcribe(observer); }

void UserData::Notify(const std::vector<std::string>& scopes) { provider.Notify(this, scopes); }

void UserData::SaveAndNotify(const std::vector<std::string>& scopes) {
  Save();
  Notify(scopes);
}

nlohmann::json UserData::SavedFields() const { return strikeline::WriteFields(FieldTable(), FieldSource()); }
