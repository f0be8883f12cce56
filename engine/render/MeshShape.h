// The procedural shapes a mesh renderer can show, authored by name
// ("Box", "Sphere", "Capsule", "Cylinder", "Plane", "Pin", "Diamond").
// "Custom" is a mesh handed over in code.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Reflection.h"

namespace strikeline {

enum class MeshShape { Box, Sphere, Capsule, Cylinder, Plane, Pin, Diamond, Custom };

const char* MeshShapeName(MeshShape shape);
std::optional<MeshShape> MeshShapeFromName(const std::string& name);

template <>
struct FieldCodec<MeshShape> {
  static void Read(const nlohmann::json& v, MeshShape& out, ReadContext& ctx);
  static void Copy(const MeshShape& s, MeshShape& d, const CloneMap&) { d = s; }
  static nlohmann::json Write(const MeshShape& v);
};

}  // namespace strikeline
