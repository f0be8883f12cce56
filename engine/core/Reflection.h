// How a class describes its authored fields. The header declares the field
// table; the class's .cpp fills it in, with the field codecs (FieldCodec.h)
// and so JSON included there alone:
//
//   // SphereCollider.h
//   class SphereCollider : public Collider {
//     STRIKELINE_TYPE(SphereCollider)
//    public:
//     float radius = 0.5f;  // m
//     static void Reflect(TypeBuilder<SphereCollider>& t);
//   };
//
//   // SphereCollider.cpp
//   #include "engine/core/FieldCodec.h"
//   void SphereCollider::Reflect(TypeBuilder<SphereCollider>& t) {
//     ReflectCollider(t);  // the fields every collider has
//     t.Field("radius", &SphereCollider::radius);
//   }
//
// and is registered once with RegisterType<SphereCollider>() (PhysicsTypes.cpp).
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"

namespace strikeline {

// Reads, copies and writes one field value of type T (FieldCodec.h).
template <class T, class Enable = void>
struct FieldCodec;

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  // Instantiated in the .cpp that fills the table, where FieldCodec<M> is complete.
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

namespace detail {
template <class T>
std::unique_ptr<Object> Create() {
  return std::unique_ptr<Object>(new T());
}
// A description without fields; `create` may be null (abstract types). Out of
// line so that each class's TypeOf adds no std::function code to its includers.
TypeInfo NamedType(const char* name, std::unique_ptr<Object> (*create)());
}  // namespace detail

// The description of T, built on first use.
template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo info = [] {
    std::unique_ptr<Object> (*create)() = nullptr;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
      if constexpr (std::is_base_of_v<Object, T>) create = &detail::Create<T>;
    }
    TypeInfo i = detail::NamedType(T::TypeName(), create);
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
