// The kinds of saved record the profile tools know: how to load each one and how to
// check that a decrypted file holds one. Each record class is added once, by the
// registration of its folder (RegisterProfileTypes).
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "_Core/Scripts/UserData/SavedRecord.h"

class ProfileRecords {
 public:
  struct Kind {
    std::string name;                 // the record's class name
    std::function<UserData*()> load;  // LocalData::Get of the class
    // Throws strikeline::AssetError naming `file` and the field when `saved` is no such record.
    std::function<void(const nlohmann::json& saved, const std::string& file)> check;
  };

  // Adds the record class T (again: no change).
  template <class T>
  static void Add() {
    Add(Kind{T::TypeName(), [] { return static_cast<UserData*>(T::Ins()); },
             [](const nlohmann::json& saved, const std::string& file) {
               T probe;
               T::ReadSaved(probe, saved, file);
             }});
  }
  static void Add(Kind kind);
  // In the order they were added.
  static std::vector<Kind> All();
  static std::optional<Kind> Find(const std::string& name);
};
