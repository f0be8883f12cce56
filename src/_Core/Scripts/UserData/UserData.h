// Base of every saved player record. A record exists once per device; LocalData
// loads it (or makes it) on first use and keeps it for the run. Each record has its
// own observer list, so widgets learn of changes by scope without polling.
//
// Concrete records derive through SavedRecord<T> (SavedRecord.h), which gives them
// `Ins()` and their storage name and saved fields.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/TypeInfo.h"
#include "framework/core/IObservable.h"
#include "framework/core/IObserver.h"
#include "framework/core/ObserverProvider.h"

class UserData : public IObservable {
 public:
  UserData(const UserData&) = delete;
  UserData& operator=(const UserData&) = delete;

  // Asks for a write at the next batch save. Nothing clears it during the run.
  bool dirty = false;
  // Observers of this record, by scope.
  ObserverProvider provider;

  // Once per device, when the record is first made (it is written right after).
  virtual void OnInit() {}
  // Once per run, after the record has been loaded or made.
  virtual void OnLoad() {}

  // Writes this record now.
  void Save();
  // Subscribes under `scopes` (none: the default scope) and calls the observer at
  // once with the same scopes, so that it can draw the current state.
  void Subcribe(IObserver* observer, const std::vector<std::string>& scopes = {});
  // Removes the observer from every scope.
  void Unsubcribe(IObserver* observer);
  // Calls the observers of each scope, then those of the default scope. Does not save.
  void Notify(const std::vector<std::string>& scopes = {});
  // Save() first, then Notify(scopes).
  void SaveAndNotify(const std::vector<std::string>& scopes = {});

  // The record's class name (its storage name) and its saved fields as JSON.
  virtual const char* RecordName() const = 0;
  nlohmann::json SavedFields() const;

 protected:
  UserData() = default;

  // The concrete record's field table, and the record as that table reads it.
  virtual const strikeline::TypeInfo& FieldTable() const = 0;
  virtual const void* FieldSource() const = 0;
};
