// How a surface looks: named colour and texture properties, as shaders name
// them ("_Color" the base colour, "_Diffuse" the base texture, "_Tint" the
// sky's tint), plus blending and glow. A material is a value: every renderer
// holds its own instance, so changing one object's skin changes only it.
//
// Authored as
//   {"color": "#d04040", "texture": "pin", "transparent": false, "emission": 0,
//    "tiling": [1, 8], "colors": {"_Tint": [1, 1, 1]}, "textures": {"_Detail": "noise"}}
// where "color" and "texture" are "_Color" and "_Diffuse"; every key is optional.
#pragma once

#include <map>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace strikeline {

class Sprite;

class Material {
 public:
  static constexpr const char* kColor = "_Color";
  static constexpr const char* kDiffuse = "_Diffuse";
  static constexpr const char* kTint = "_Tint";

  Material() = default;
  explicit Material(Color baseColor) { SetColor(kColor, baseColor); }

  // A colour property; white (which changes nothing) when the material has none.
  Color GetColor(const std::string& name) const;
  void SetColor(const std::string& name, Color value) { colors_[name] = value; }
  bool HasColor(const std::string& name) const { return colors_.count(name) != 0; }

  // A texture property by texture name; empty when the material has none.
  std::string GetTexture(const std::string& name) const;
  void SetTexture(const std::string& name, const std::string& texture);
  // The sprite's texture; a null sprite clears the property.
  void SetTexture(const std::string& name, const Sprite* sprite);
  bool HasTexture(const std::string& name) const { return textures_.count(name) != 0; }

  Color color() const { return GetColor(kColor); }
  void SetColor(Color value) { SetColor(kColor, value); }
  std::string mainTexture() const { return GetTexture(kDiffuse); }

  const std::map<std::string, Color>& colors() const { return colors_; }
  const std::map<std::string, std::string>& textures() const { return textures_; }

  bool transparent = false;  // blended by the colour's alpha, drawn after opaque surfaces
  float emission = 0;        // 0 lit by the scene .. 1 shows its own colour unlit
  Vector2 tiling{1, 1};      // texture repeats across the surface (u, v)

  friend bool operator==(const Material&, const Material&) = default;

 private:
  std::map<std::string, Color> colors_;
  std::map<std::string, std::string> textures_;
};

template <>
struct FieldCodec<Material> {
  static void Read(const nlohmann::json& v, Material& out, ReadContext& ctx);
  static void Copy(const Material& s, Material& d, const CloneMap&) { d = s; }
  static nlohmann::json Write(const Material& m);
};

}  // namespace strikeline
