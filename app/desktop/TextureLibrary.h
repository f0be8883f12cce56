// Textures by name for the GPU: "<assets>/Textures/<name>.png" (or .svg, drawn
// at its own size) when that file
// exists, else a procedural texture of that name, else plain white (with one
// warning naming the texture). Each name is loaded once.
#pragma once

#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

#include "app/desktop/ProceduralTextures.h"

namespace strikeline::desktop {

class TextureLibrary {
 public:
  TextureLibrary() = default;
  ~TextureLibrary();
  TextureLibrary(const TextureLibrary&) = delete;
  TextureLibrary& operator=(const TextureLibrary&) = delete;

  // An empty name gives the white texture.
  GLuint Get(const std::string& name);
  static GLuint Upload(const TexturePixels& pixels);

 private:
  GLuint Load(const std::string& name);
  std::unordered_map<std::string, GLuint> textures_;
};

// Texture names may name sub-folders but never leave the texture folder.
bool IsSafeTextureName(const std::string& name);

// Whether Get(name) finds a texture of that name (an image file or a built-in
// one) rather than drawing it white. Needs no GL context.
bool TextureExists(const std::string& name);

}  // namespace strikeline::desktop
