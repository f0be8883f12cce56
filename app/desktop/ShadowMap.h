// The sun's depth texture: rendered from the light before the scene, then
// sampled with hardware depth comparison (linear filtering gives 2x2 PCF).
#pragma once

#include "app/desktop/Gl.h"

namespace strikeline::desktop {

class ShadowMap {
 public:
  // Throws std::runtime_error when the driver cannot make the framebuffer.
  explicit ShadowMap(int size);
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  // Binds the map as the target and clears the texels from x, y (width x
  // height; the scissor stays on them); the caller draws depth only.
  void BeginDepthPass(int x, int y, int width, int height) const;
  GLuint texture() const { return texture_; }
  int size() const { return size_; }

 private:
  int size_;
  GLuint fbo_ = 0;
  GLuint texture_ = 0;
};

}  // namespace strikeline::desktop
