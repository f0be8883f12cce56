// Textures by name for the GPU: "<assets>/Textures/<name>.png" (or .svg, drawn
// at its own size) when that file
// exists, else a procedural texture of that name, else plain white (with one
// warning naming the texture). Each name is loaded once.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "app/desktop/Gl.h"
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

// The anisotropic filtering textures get on the renderer that `glRenderer`
// (GL_RENDERER) names, 1 for none. A software rasteriser (llvmpipe, softpipe)
// gets none: its anisotropic sampler costs so much at slanted surfaces that
// single frames stalled for a minute and more on a busy machine.
float AnisotropyFor(std::string_view glRenderer);

// Whether Get(name) finds a texture of that name (an image file or a built-in
// one) rather than drawing it white. Needs no GL context.
bool TextureExists(const std::string& name);

}  // namespace strikeline::desktop
