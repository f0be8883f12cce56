// What a concrete record class adds to UserData, given its name and field table:
//
//   class BasicUserData : public SavedRecord<BasicUserData> {
//     STRIKELINE_RECORD(BasicUserData)
//    public:
//     bool soundOn = true;
//     static void Reflect(strikeline::TypeBuilder<BasicUserData>& t);  // in BasicUserData.cpp
//   };
//
// The Reflect table lists exactly the saved fields; run-time fields stay out of it.
#pragma once

#include <string>

#include "_Core/Scripts/UserData/LocalData.h"
#include "_Core/Scripts/UserData/UserData.h"
#include "engine/core/ReadContext.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

namespace strikeline::record_detail {
// Reads a saved record: it refers to no asset and to no object.
class SavedRecordContext : public ReadContext {
 public:
  explicit SavedRecordContext(std::string file) : ReadContext(std::move(file)) {}
  Object* FindInTree(const std::string&) override { return nullptr; }
  Object* LoadAsset(const std::string& path) override {
    Fail("a saved record cannot refer to the asset '" + path + "'");
  }
};
}  // namespace strikeline::record_detail

template <class T>
class SavedRecord : public UserData {
 public:
  // The loaded record (LocalData::Get); none once LocalData is gone at quit.
  static T* Ins() { return LocalData::Get<T>(); }
  // Ins() where having none is a fault: throws strikeline::NullReferenceError.
  static T& InsOrThrow() {
    if (T* t = Ins()) return *t;
    throw strikeline::NullReferenceError(std::string("there is no ") + T::TypeName() + " record (the run is quitting)");
  }

  const char* RecordName() const override { return T::TypeName(); }

  // Fills `record` from its saved fields (missing ones keep their defaults). Throws
  // strikeline::AssetError naming `file` and the field on a key or value of the wrong
  // kind, or out of the range the record's optional CheckSaved allows.
  static void ReadSaved(T& record, const nlohmann::json& saved, const std::string& file) {
    strikeline::record_detail::SavedRecordContext ctx(file);
    strikeline::ReadFields(Fields(), &record, saved, ctx);
    // Values of the right kind but outside what the record allows (a level of 0).
    if constexpr (requires { T::CheckSaved(record, ctx); }) T::CheckSaved(record, ctx);
  }
  static const strikeline::TypeInfo& Fields() { return strikeline::TypeOf<T>(); }

 protected:
  SavedRecord() = default;

  const strikeline::TypeInfo& FieldTable() const override { return Fields(); }
  const void* FieldSource() const override { return static_cast<const T*>(this); }
};
