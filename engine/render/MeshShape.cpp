/*
 * Converts shapes to and from their authored names through one table, so that both directions
 * agree. The field codec builds on the two lookups: reading accepts a name from scene data,
 * writing gives one back.
 */
#include "engine/render/MeshShape.h"

#include <array>
#include <utility>

#include "engine/core/FieldCodec.h"

namespace strikeline {
namespace {
constexpr std::array<std::pair<MeshShape, const char*>, 8> kNames{{
    {MeshShape::Box, "Box"},
    {MeshShape::Sphere, "Sphere"},
    {MeshShape::Capsule, "Capsule"},
    {MeshShape::Cylinder, "Cylinder"},
    {MeshShape::Plane, "Plane"},
    {MeshShape::Pin, "Pin"},
    {MeshShape::Diamond, "Diamond"},
    {MeshShape::Custom, "Custom"},
}};
}  // namespace

const char* MeshShapeName(MeshShape shape) {
  for (const auto& [s, name] : kNames)
    if (s == shape) return name;
  // Reached only by a value that is not in the table, since Custom itself has an entry.
  return "Custom";
}

std::optional<MeshShape> MeshShapeFromName(const std::string& name) {
  for (const auto& [s, n] : kNames)
    if (name == n) return s;
  return std::nullopt;
}

void FieldCodec<MeshShape>::Read(const nlohmann::json& v, MeshShape& out, ReadContext& ctx) {
  const auto shape = v.is_string() ? MeshShapeFromName(v.get<std::string>()) : std::nullopt;
  // The lookup knows "Custom", but data cannot supply a mesh made in code, so it is refused along
  // with unknown names and values that are not strings.
  if (!shape || *shape == MeshShape::Custom)
    ctx.Fail("expected a mesh name: \"Box\", \"Sphere\", \"Capsule\", \"Cylinder\", \"Plane\", \"Pin\" or \"Diamond\"");
  out = *shape;
}

nlohmann::json FieldCodec<MeshShape>::Write(const MeshShape& v) { return MeshShapeName(v); }

}  // namespace strikeline
