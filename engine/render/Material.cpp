/*
 * Stores a material's named colours and textures and converts the whole material from and to JSON.
 * The short keys "color" and "texture" are read into the same maps as the named properties, and
 * Write puts out only the maps, so a material written with them reads back equal in meaning.
 */
#include "engine/render/Material.h"

#include "engine/core/FieldCodec.h"
#include "engine/render/Sprite.h"

namespace strikeline {

Color Material::GetColor(const std::string& name) const {
  auto it = colors_.find(name);
  return it == colors_.end() ? Color{} : it->second;
}

std::string Material::GetTexture(const std::string& name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? std::string() : it->second;
}

void Material::SetTexture(const std::string& name, const std::string& texture) {
  // An empty name is never stored, so HasTexture stays false and a cleared material equals one
  // that never had the texture.
  if (texture.empty())
    textures_.erase(name);
  else
    textures_[name] = texture;
}

void Material::SetTexture(const std::string& name, const Sprite* sprite) {
  // Only the texture name is taken, so a later change to the sprite does not reach the material.
  SetTexture(name, sprite ? sprite->texture : std::string());
}

void FieldCodec<Material>::Read(const nlohmann::json& v, Material& out, ReadContext& ctx) {
  if (!v.is_object()) ctx.Fail("expected a material object");
  Material m;
  for (auto it = v.begin(); it != v.end(); ++it) {
    JsonStep step(ctx, it.key());
    const std::string& key = it.key();
    const nlohmann::json& value = it.value();
    if (key == "color") {
      Color c;
      FieldCodec<Color>::Read(value, c, ctx);
      m.SetColor(Material::kColor, c);
    } else if (key == "texture") {
      std::string t;
      FieldCodec<std::string>::Read(value, t, ctx);
      m.SetTexture(Material::kDiffuse, t);
    } else if (key == "transparent") {
      FieldCodec<bool>::Read(value, m.transparent, ctx);
    } else if (key == "emission") {
      FieldCodec<float>::Read(value, m.emission, ctx);
      if (m.emission < 0 || m.emission > 1) ctx.Fail("expected a number from 0 to 1");
    } else if (key == "tiling") {
      FieldCodec<Vector2>::Read(value, m.tiling, ctx);
    } else if (key == "colors" || key == "textures") {
      // The JSON library visits keys in sorted order, so "colors" comes after "color" and a
      // "_Color" inside it wins over the short key; "textures" wins over "texture" in the same
      // way.
      if (!value.is_object()) ctx.Fail("expected an object of named properties");
      for (auto p = value.begin(); p != value.end(); ++p) {
        JsonStep inner(ctx, p.key());
        if (key == "colors") {
          Color c;
          FieldCodec<Color>::Read(p.value(), c, ctx);
          m.SetColor(p.key(), c);
        } else {
          std::string t;
          FieldCodec<std::string>::Read(p.value(), t, ctx);
          m.SetTexture(p.key(), t);
        }
      }
    } else {
      ctx.Fail("unknown material key (expected color, texture, transparent, emission, tiling, colors, textures)");
    }
  }
  // Replaces the whole target, so keys left out of the JSON return to their defaults instead of
  // keeping what it held before.
  out = std::move(m);
}

nlohmann::json FieldCodec<Material>::Write(const Material& m) {
  // Starting from an object makes an empty map write as {} and not null, which Read would refuse.
  nlohmann::json colors = nlohmann::json::object();
  for (const auto& [name, c] : m.colors()) colors[name] = FieldCodec<Color>::Write(c);
  nlohmann::json textures = nlohmann::json::object();
  for (const auto& [name, t] : m.textures()) textures[name] = t;
  return {{"transparent", m.transparent},
          {"emission", m.emission},
          {"tiling", FieldCodec<Vector2>::Write(m.tiling)},
          {"colors", colors},
          {"textures", textures}};
}

}  // namespace strikeline
