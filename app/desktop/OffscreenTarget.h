// A framebuffer of a given size to render into without showing it, read
// back as RGBA rows from the top. Multisampled, resolved on read; depth and
// stencil (a mask of the pixels a frame mends).
#pragma once

#include <cstdint>
#include <vector>

#include "app/desktop/Gl.h"

namespace strikeline::desktop {

class OffscreenTarget {
 public:
  // Throws std::runtime_error when the driver cannot make it.
  OffscreenTarget(int width, int height, int samples = 4);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  void Bind() const;
  GLuint framebuffer() const { return drawFbo_; }  // what Bind binds
  // Resolves and reads the pixels, top row first.
  std::vector<uint8_t> ReadRgba() const;
  // Stretches the colour over the whole of `framebuffer`, width x height
  // pixels, filtered; a target made with 0 samples can be stretched.
  void StretchTo(GLuint framebuffer, int width, int height) const;
  // Copies the colour, pixel for pixel, into the same-sized `framebuffer`.
  void CopyTo(GLuint framebuffer) const;
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_, height_;
  GLuint drawFbo_ = 0, colorRb_ = 0, depthRb_ = 0;
  GLuint resolveFbo_ = 0, resolveRb_ = 0;
};

}  // namespace strikeline::desktop
