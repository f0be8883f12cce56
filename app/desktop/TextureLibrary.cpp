#include "app/desktop/TextureLibrary.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <cctype>
#include <filesystem>

#include "app/desktop/SvgImage.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace strikeline::desktop {

bool IsSafeTextureName(const std::string& name) {
  if (name.empty() || name.front() == '/') return false;
  // The cast matters: isalnum is undefined for negative char values, which bytes above 127 can be.
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '/' || c == '.')) return false;
  // Compares whole path parts, so "ui/../x" is refused while "a..b" passes.
  for (const auto& part : std::filesystem::path(name))
    if (part == ".." || part == ".") return false;
  return true;
}

float AnisotropyFor(std::string_view glRenderer) {
  for (std::string_view software : {"llvmpipe", "softpipe", "swrast"})
    if (glRenderer.find(software) != std::string_view::npos) return 1;
  return 8;
}

bool TextureExists(const std::string& name) {
  if (!IsSafeTextureName(name)) return false;
  const auto folder = Paths::AssetDir() / "Textures";
  // With an error code, a failed query counts as no file instead of throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(folder / (name + ".png"), ec) ||
         std::filesystem::is_regular_file(folder / (name + ".svg"), ec) || MakeProceduralTexture(name).has_value();
}

TextureLibrary::~TextureLibrary() {
  // Deletes GL objects, so the context they belong to must still be current here.
  for (auto& [name, id] : textures_) glDeleteTextures(1, &id);
}

GLuint TextureLibrary::Get(const std::string& name) {
  const std::string key = name.empty() ? "white" : name;
  auto it = textures_.find(key);
  if (it != textures_.end()) return it->second;
  const GLuint id = Load(key);
  textures_.emplace(key, id);
  return id;
}

GLuint TextureLibrary::Upload(const TexturePixels& pixels) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  // Rows follow each other without padding.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.rgba.data());
  // The minifying filter below reads the mipmap levels; without them the texture would be
  // incomplete.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  if (gl::HasExtension("GL_EXT_texture_filter_anisotropic")) {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // A null renderer string becomes an empty one, which gets 8.
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, AnisotropyFor(renderer ? renderer : ""));
  }
  return id;
}

GLuint TextureLibrary::Load(const std::string& name) {
  if (IsSafeTextureName(name)) {
    const auto file = Paths::AssetDir() / "Textures" / (name + ".png");
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) {
      int w = 0, h = 0, channels = 0;
      stbi_set_flip_vertically_on_load(1);  // row 0 at v = 0
      // The final 4 forces four channels whatever the file holds, so the buffer is w * h * 4
      // bytes: 16 for a 2 by 2 image.
      if (stbi_uc* data = stbi_load(file.string().c_str(), &w, &h, &channels, 4)) {
        TexturePixels pixels{w, h, std::vector<uint8_t>(data, data + static_cast<size_t>(w) * h * 4)};
        stbi_image_free(data);
        return Upload(pixels);
      }
      // An unreadable PNG ends the search here: no SVG or built-in texture of that name is tried.
      Log::Warning("texture \"" + name + "\": cannot read " + file.string() + " (" + stbi_failure_reason() +
                   "); drawing it white");
      return Upload(*MakeProceduralTexture("white"));
    }
    const auto svg = Paths::AssetDir() / "Textures" / (name + ".svg");
    if (std::filesystem::is_regular_file(svg, ec)) {
      std::string why;
      if (auto pixels = RasterizeSvg(svg, 0, 0, true, &why)) return Upload(*pixels);
      Log::Warning("texture \"" + name + "\": cannot draw " + svg.string() + " (" + why + "); drawing it white");
      return Upload(*MakeProceduralTexture("white"));
    }
    if (auto pixels = MakeProceduralTexture(name)) return Upload(*pixels);
  }
  // Names that fail the check also arrive here, without any file lookup.
  Log::Warning("texture \"" + name + "\" not found (no " + (Paths::AssetDir() / "Textures").string() + "/" + name +
               ".png or .svg and no built-in texture of that name); drawing it white");
  return Upload(*MakeProceduralTexture("white"));
}

}  // namespace strikeline::desktop
