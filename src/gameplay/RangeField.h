// Authored ranges read as [min, max].
#pragma once

#include "engine/core/FieldCodec.h"
#include "framework/util/Range.h"

// Stores a Range as an array of two numbers: [-20, 20] gives min -20 and max 20, and Write returns
// the same form. Read does not check their order.
template <>
struct strikeline::FieldCodec<Range> {
  static void Read(const nlohmann::json& v, Range& out, ReadContext& ctx) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
      ctx.Fail("expected a range [min, max]");
    out = Range(v[0].get<float>(), v[1].get<float>());
  }
  static void Copy(const Range& s, Range& d, const CloneMap&) { d = s; }
  static nlohmann::json Write(const Range& r) { return {r.min, r.max}; }
};
