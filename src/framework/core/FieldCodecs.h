// Field codecs for the containers that saved records and settings hold:
//   std::map<std::string, V>  as a JSON object keyed by the text
//   std::map<int, V>          as a JSON object keyed by the decimal text ("42", "-7")
//   std::shared_ptr<E>        as the JSON of E (entries shared with run-time indexes)
#pragma once

#include <charconv>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/core/Reflection.h"

namespace strikeline {

template <class V>
struct FieldCodec<std::map<std::string, V>> {
  static void Read(const nlohmann::json& v, std::map<std::string, V>& out, ReadContext& ctx) {
    if (!v.is_object()) ctx.Fail("expected an object keyed by name");
    out.clear();
    for (auto it = v.begin(); it != v.end(); ++it) {
      JsonStep step(ctx, it.key());
      V value{};
      FieldCodec<V>::Read(it.value(), value, ctx);
      out.emplace(it.key(), std::move(value));
    }
  }
  static void Copy(const std::map<std::string, V>& s, std::map<std::string, V>& d, const CloneMap& map) {
    d.clear();
    for (const auto& [key, value] : s) FieldCodec<V>::Copy(value, d[key], map);
  }
  static nlohmann::json Write(const std::map<std::string, V>& m) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : m) out[key] = FieldCodec<V>::Write(value);
    return out;
  }
};

namespace record_detail {
// The whole text must be a decimal int: no sign but '-', no spaces, in range.
inline bool ParseDecimalInt(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, out);
  return !text.empty() && error == std::errc() && ptr == end;
}
}  // namespace record_detail

template <class V>
struct FieldCodec<std::map<int, V>> {
  static void Read(const nlohmann::json& v, std::map<int, V>& out, ReadContext& ctx) {
    if (!v.is_object()) ctx.Fail("expected an object keyed by decimal id");
    out.clear();
    for (auto it = v.begin(); it != v.end(); ++it) {
      JsonStep step(ctx, it.key());
      int key = 0;
      if (!record_detail::ParseDecimalInt(it.key(), key)) ctx.Fail("expected a decimal whole-number key");
      V value{};
      FieldCodec<V>::Read(it.value(), value, ctx);
      out.emplace(key, std::move(value));
    }
  }
  static void Copy(const std::map<int, V>& s, std::map<int, V>& d, const CloneMap& map) {
    d.clear();
    for (const auto& [key, value] : s) FieldCodec<V>::Copy(value, d[key], map);
  }
  static nlohmann::json Write(const std::map<int, V>& m) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : m) out[std::to_string(key)] = FieldCodec<V>::Write(value);
    return out;
  }
};

template <class E>
struct FieldCodec<std::shared_ptr<E>> {
  static void Read(const nlohmann::json& v, std::shared_ptr<E>& out, ReadContext& ctx) {
    auto made = std::make_shared<E>();
    FieldCodec<E>::Read(v, *made, ctx);
    out = std::move(made);
  }
  static void Copy(const std::shared_ptr<E>& s, std::shared_ptr<E>& d, const CloneMap& map) {
    if (!s) {
      d = nullptr;
      return;
    }
    d = std::make_shared<E>(*s);
    FieldCodec<E>::Copy(*s, *d, map);
  }
  static nlohmann::json Write(const std::shared_ptr<E>& v) { return v ? FieldCodec<E>::Write(*v) : nlohmann::json(); }
};

}  // namespace strikeline
