// How a class describes its authored fields:
//
//   class Bowling : public Behaviour {
//     STRIKELINE_TYPE(Bowling)
//    public:
//     float fallAngle = 30;
//     static void Reflect(TypeBuilder<Bowling>& t) { t.Field("fallAngle", &Bowling::fallAngle); }
//   };
//
// and is registered once with RegisterType<Bowling>().
#pragma once

#include <nlohmann/json.hpp>
#include <type_traits>

#include "engine/core/FieldCodec.h"
#include "engine/core/TypeInfo.h"

namespace strikeline {

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class C, class M>
  requires std::is_base_of_v<C, T> TypeBuilder& Field(const char* name, M C::*member) {
    FieldInfo f;
    f.name = name;
    f.read = [member](void* target, const nlohmann::json& value, ReadContext& ctx) {
      FieldCodec<M>::Read(value, static_cast<T*>(target)->*member, ctx);
    };
    f.copy = [member](const void* source, void* target, const CloneMap& map) {
      FieldCodec<M>::Copy(static_cast<const T*>(source)->*member, static_cast<T*>(target)->*member, map);
    };
    f.write = [member](const void* source) { return FieldCodec<M>::Write(static_cast<const T*>(source)->*member); };
    info_.fields.push_back(std::move(f));
    return *this;
  }

 private:
  TypeInfo& info_;
};

template <class T>
concept Reflected = requires(TypeBuilder<T>& b) {
  T::Reflect(b);
};

// The description of T, built on first use.
template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo info = [] {
    TypeInfo i;
    i.name = T::TypeName();
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
      if constexpr (std::is_base_of_v<Object, T>) i.create = [] { return std::unique_ptr<Object>(new T()); };
    }
    if constexpr (Reflected<T>) {
      TypeBuilder<T> b(i);
      T::Reflect(b);
    }
    return i;
  }();
  return info;
}

template <class T>
void RegisterType() {
  TypeRegistry::Add(TypeOf<T>());
}

// Copies every reflected field of `source` into `target` (same dynamic type).
void CopyFields(const TypeInfo& type, const void* source, void* target, const CloneMap& map);
// Reads the fields present in a JSON object; keys in `skip` belong to the
// caller. A key that names no field is an error, so typos do not pass silently.
void ReadFields(const TypeInfo& type, void* target, const nlohmann::json& object, ReadContext& ctx,
                const std::vector<std::string>& skip = {});
nlohmann::json WriteFields(const TypeInfo& type, const void* source);

template <class T>
requires ReflectedRecord<T>
const TypeInfo& FieldCodec<T>::Type() {
  static const TypeInfo info = [] {
    TypeInfo i;
    i.name = T::TypeName();
    TypeBuilder<T> b(i);
    T::Reflect(b);
    return i;
  }();
  return info;
}
template <class T>
requires ReflectedRecord<T>
void FieldCodec<T>::Read(const nlohmann::json& v, T& out, ReadContext& ctx) {
  if (!v.is_object()) ctx.Fail(std::string("expected an object (") + T::TypeName() + ")");
  ReadFields(Type(), &out, v, ctx);
}
template <class T>
requires ReflectedRecord<T>
void FieldCodec<T>::Copy(const T& s, T& d, const CloneMap& map) { CopyFields(Type(), &s, &d, map); }
template <class T>
requires ReflectedRecord<T> nlohmann::json FieldCodec<T>::Write(const T& v) { return WriteFields(Type(), &v); }

}  // namespace strikeline

// Names the class for the registry and lets objects report their type.
#define STRIKELINE_TYPE(Class)                                                                     \
 public:                                                                                           \
  static const char* TypeName() { return #Class; }                                                 \
  const ::strikeline::TypeInfo& GetType() const override { return ::strikeline::TypeOf<Class>(); } \
                                                                                                   \
 private:

// For plain records (no Object base): a name and a field table, no virtual type.
#define STRIKELINE_RECORD(Class) \
 public:                         \
  static const char* TypeName() { return #Class; }
