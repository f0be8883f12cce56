// Reading and writing an AssetRef field: a resource path whose file must
// exist, or null. The asset itself loads on first use (AssetRef.h).
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/AssetRef.h"
#include "engine/assets/Resources.h"
#include "engine/core/FieldCodec.h"

namespace strikeline {

template <class T>
struct FieldCodec<AssetRef<T>> {
  static void Read(const nlohmann::json& v, AssetRef<T>& out, ReadContext& ctx) {
    if (v.is_null() || (v.is_string() && v.get_ref<const std::string&>().empty())) {
      out = nullptr;
      return;
    }
    if (!v.is_string()) ctx.Fail("expected null or a resource path");
    const std::string& path = v.get_ref<const std::string&>();
    Resources::CheckAssetFile(path);
    const std::string at = ctx.jsonPath();
    out = AssetRef<T>(path, ctx.file() + (at.empty() ? "" : ": " + at));
  }
  static void Copy(const AssetRef<T>& s, AssetRef<T>& d, const CloneMap&) { d = s; }
  static nlohmann::json Write(const AssetRef<T>& r) {
    if (!r.path().empty()) return r.path();
    return detail::WriteReference(r.get());
  }
};

}  // namespace strikeline
