// Reading, copying and writing one field value of a given C++ type.
// Plain values copy by assignment; handles are re-pointed into the copy when
// they point inside the copied tree; records with a Reflect table recurse.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/ReadContext.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/core/TypeInfo.h"

namespace strikeline {

namespace detail {
// A reference in authored JSON: null, {"ref": "path/in/tree"} or "resource/path".
Object* ResolveReference(const nlohmann::json& value, ReadContext& ctx);
nlohmann::json WriteReference(const Object* object);
}  // namespace detail

// Whole and fractional numbers share this codec. bool counts as arithmetic in C++, so the
// condition leaves it out and it gets a codec of its own that takes only true and false.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
  static void Read(const nlohmann::json& v, T& out, ReadContext& ctx) {
    if (!v.is_number()) ctx.Fail("expected a number");
    if constexpr (std::is_integral_v<T>) {
      // The test is on how the number was written, not on its value: 2.0 is stored as a
      // floating-point number and is refused for an int field, just like 2.5.
      if (!v.is_number_integer()) ctx.Fail("expected a whole number");
      // A wider number must not wrap into the field (99999999999 is not 1215752191).
      const bool fits = v.is_number_unsigned()
                            ? v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max())
                            : std::in_range<T>(v.get<int64_t>());
      // The JSON library stores a non-negative literal as unsigned and a negative one as signed,
      // hence the two comparisons. For an int field 3000000000 is above 2147483647 and fails; for
      // a uint32_t field -1 takes the signed branch, where in_range compares by value and refuses
      // it.
      if (!fits) ctx.Fail("whole number out of range");
    } else {
      // Compared as double, before narrowing: 1e39 in a float field is caught here instead of
      // becoming infinity. A whole number such as 3 is welcome in a fractional field.
      if (std::fabs(v.get<double>()) > static_cast<double>(std::numeric_limits<T>::max()))
        ctx.Fail("number out of range");
    }
    out = v.get<T>();
  }
  // The clone map is unused by codecs of plain values, since they hold no pointer into the copied
  // tree; the parameter keeps one signature for every codec.
  static void Copy(const T& s, T& d, const CloneMap&) { d = s; }
  static nlohmann::json Write(const T& v) { return v; }
};

template <>
struct FieldCodec<bool> {
  static void Read(const nlohmann::json& v, bool& out, ReadContext& ctx) {
    if (!v.is_boolean()) ctx.Fail("expected true or false");
    out = v.get<bool>();
  }
  static void Copy(const bool& s, bool& d, const CloneMap&) { d = s; }
  static nlohmann::json Write(const bool& v) { return v; }
};

template <>
struct FieldCodec<std::string> {
  static void Read(const nlohmann::json& v, std::string& out, ReadContext& ctx) {
    if (!v.is_string()) ctx.Fail("expected a text");
    out = v.get<std::string>();
  }
  static void Copy(const std::string& s, std::string& d, const CloneMap&) { d = s; }
  static nlohmann::json Write(const std::string& v) { return v; }
};

// Enumerations are authored as their whole-number value.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
  static void Read(const nlohmann::json& v, T& out, ReadContext& ctx) {
    if (!v.is_number_integer()) ctx.Fail("expected a whole number (enumeration value)");
    out = static_cast<T>(v.get<int>());
  }
  static void Copy(const T& s, T& d, const CloneMap&) { d = s; }
  static nlohmann::json Write(const T& v) { return static_cast<int>(v); }
};

namespace detail {
// Reads exactly N numbers into anything indexable with at least N elements. A shorter or longer
// array is refused, not padded or cut: [1, 2] is no Vector3. `what` completes the message
// "expected ...", so callers pass a noun phrase.
template <class V, int N>
void ReadFloats(const nlohmann::json& v, V& out, ReadContext& ctx, const char* what) {
  if (!v.is_array() || v.size() != N) ctx.Fail(std::string("expected ") + what);
  for (int i = 0; i < N; ++i) {
    if (!v[i].is_number()) ctx.Fail(std::string("expected ") + what);
    out[i] = v[i].get<float>();
  }
}
}  // namespace detail

template <>
struct FieldCodec<Vector2> {
  static void Read(const nlohmann::json& v, Vector2& out, ReadContext& ctx) {
    detail::ReadFloats<Vector2, 2>(v, out, ctx, "an array of 2 numbers [x, y]");
  }
  static void Copy(const Vector2& s, Vector2& d, const CloneMap&) { d = s; }
  // The braces build a JSON array of two numbers, the same shape Read accepts.
  static nlohmann::json Write(const Vector2& v) { return {v.x, v.y}; }
};

template <>
struct FieldCodec<Vector3> {
  static void Read(const nlohmann::json& v, Vector3& out, ReadContext& ctx) {
    detail::ReadFloats<Vector3, 3>(v, out, ctx, "an array of 3 numbers [x, y, z]");
  }
  static void Copy(const Vector3& s, Vector3& d, const CloneMap&) { d = s; }
  static nlohmann::json Write(const Vector3& v) { return {v.x, v.y, v.z}; }
};

// Rotations are authored as euler angles in degrees.
template <>
struct FieldCodec<Quaternion> {
  static void Read(const nlohmann::json& v, Quaternion& out, ReadContext& ctx) {
    Vector3 e;
    detail::ReadFloats<Vector3, 3>(v, e, ctx, "euler angles [x, y, z] in degrees");
    out = Quat::Euler(e);
  }
  static void Copy(const Quaternion& s, Quaternion& d, const CloneMap&) { d = s; }
  // The angles come back from ToEuler in 0..360, so the text may differ from what was authored
  // while the rotation is the same: [0, -90, 0] is written as about [0, 270, 0].
  static nlohmann::json Write(const Quaternion& q) {
    const Vector3 e = Quat::ToEuler(q);
    return {e.x, e.y, e.z};
  }
};

// Colours as [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> {
  static void Read(const nlohmann::json& v, Color& out, ReadContext& ctx);
  static void Copy(const Color& s, Color& d, const CloneMap&) { d = s; }
  // Always four components, whichever of the accepted forms the colour was read from.
  static nlohmann::json Write(const Color& c) { return {c.r, c.g, c.b, c.a}; }
};

template <class E>
struct FieldCodec<std::vector<E>> {
  // The authored array replaces what the vector held, defaults included; it is not appended.
  static void Read(const nlohmann::json& v, std::vector<E>& out, ReadContext& ctx) {
    if (!v.is_array()) ctx.Fail("expected an array");
    out.clear();
    out.reserve(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
      // Scoped to one turn of the loop, so the step for one index has ended before the next one
      // begins.
      JsonStep step(ctx, std::to_string(i));
      E e{};
      FieldCodec<E>::Read(v[i], e, ctx);
      out.push_back(std::move(e));
    }
  }
  // Copies element by element instead of assigning the vector, because each element needs the
  // clone map: a plain assignment would leave handles inside the elements pointing into the source
  // tree. The resize also drops surplus elements of the target.
  static void Copy(const std::vector<E>& s, std::vector<E>& d, const CloneMap& map) {
    d.resize(s.size());
    for (size_t i = 0; i < s.size(); ++i) FieldCodec<E>::Copy(s[i], d[i], map);
  }
  static nlohmann::json Write(const std::vector<E>& v) {
    auto out = nlohmann::json::array();
    for (const auto& e : v) out.push_back(FieldCodec<E>::Write(e));
    return out;
  }
};

template <class T>
struct FieldCodec<Ref<T>> {
  // Null is a valid value and clears the handle. A target that resolves but offers no T is an
  // authoring error and is reported, so a wrong reference does not pass for an empty one.
  static void Read(const nlohmann::json& v, Ref<T>& out, ReadContext& ctx) {
    Object* target = detail::ResolveReference(v, ctx);
    if (!target) {
      out = nullptr;
      return;
    }
    // The reference may name an object while the field wants a component on it, so the search runs
    // from the target for something that is a T, and the cast then gives it its type.
    T* typed = dynamic_cast<T*>(detail::FindComponentOn(target, &detail::IsA<T>));
    if (!typed) ctx.Fail(std::string("the referenced object has no ") + T::TypeName());
    out = typed;
  }
  // A target with an entry in the map was cloned along, and the copy points to that clone; a
  // target without one lies outside the copied tree and stays shared by source and copy. A null
  // handle skips the lookup and stays null.
  static void Copy(const Ref<T>& s, Ref<T>& d, const CloneMap& map) {
    T* src = s.get();
    Object* mapped = src ? map.Find(src) : nullptr;
    d = mapped ? dynamic_cast<T*>(mapped) : src;
  }
  static nlohmann::json Write(const Ref<T>& r) { return detail::WriteReference(r.get()); }
};

// Plain records (a struct with a Reflect table, held by value).
template <class T>
concept ReflectedRecord = !std::is_base_of_v<Object, T> && requires(TypeBuilder<T> & b) {
  T::Reflect(b);
};

// Serves structs held by value. Types derived from Object are kept out by the concept; fields
// refer to those through Ref.
template <class T>
requires ReflectedRecord<T>
struct FieldCodec<T> {
  static const TypeInfo& Type() { return TypeOf<T>(); }
  static void Read(const nlohmann::json& v, T& out, ReadContext& ctx) {
    if (!v.is_object()) ctx.Fail(std::string("expected an object (") + T::TypeName() + ")");
    // `out` is not reset first, unlike in the vector codec: whatever ReadFields leaves untouched
    // keeps the value it had.
    ReadFields(Type(), &out, v, ctx);
  }
  static void Copy(const T& s, T& d, const CloneMap& map) { CopyFields(Type(), &s, &d, map); }
  static nlohmann::json Write(const T& v) { return WriteFields(Type(), &v); }
};

}  // namespace strikeline
