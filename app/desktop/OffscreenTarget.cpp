/*
 * Renders into a multisampled framebuffer and hands its colour on, either by blitting to another
 * framebuffer or as bytes in memory. Drawing goes to drawFbo_; ReadRgba first resolves that into
 * the single-sampled resolveFbo_, because glReadPixels cannot read a multisampled framebuffer. The
 * methods need the GL context current, the destructor included, and they change the framebuffer
 * binding: the blits leave their destination bound, ReadRgba leaves framebuffer 0.
 */
#include "app/desktop/OffscreenTarget.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace strikeline::desktop {

OffscreenTarget::OffscreenTarget(int width, int height, int samples) : width_(width), height_(height) {
  GLint maxSize = 0, maxSamples = 0;
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // Checked before any GL object is made, so this throw leaves nothing to delete.
  if (width <= 0 || height <= 0 || width > maxSize || height > maxSize)
    throw std::runtime_error("image size " + std::to_string(width) + "x" + std::to_string(height) + " is outside 1.." +
                             std::to_string(maxSize));
  // A request above the driver's limit is lowered to it, as asking for more is a GL error; 0 gives
  // plain single-sampled storage.
  samples = std::clamp(samples, 0, static_cast<int>(maxSamples));

  glGenRenderbuffers(1, &colorRb_);
  glBindRenderbuffer(GL_RENDERBUFFER, colorRb_);
  // Colour and depth must have the same sample count, or the framebuffer is incomplete.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
  glGenRenderbuffers(1, &depthRb_);
  glBindRenderbuffer(GL_RENDERBUFFER, depthRb_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
  glGenFramebuffers(1, &drawFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorRb_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthRb_);
  // Taken now, while drawFbo_ is bound; the check reports on the bound framebuffer only.
  const GLenum drawStatus = glCheckFramebufferStatus(GL_FRAMEBUFFER);

  glGenRenderbuffers(1, &resolveRb_);
  glBindRenderbuffer(GL_RENDERBUFFER, resolveRb_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glGenFramebuffers(1, &resolveFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveRb_);
  const GLenum resolveStatus = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (drawStatus != GL_FRAMEBUFFER_COMPLETE || resolveStatus != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error("the driver cannot make an off-screen framebuffer");
}

OffscreenTarget::~OffscreenTarget() {
  glDeleteFramebuffers(1, &drawFbo_);
  glDeleteFramebuffers(1, &resolveFbo_);
  glDeleteRenderbuffers(1, &colorRb_);
  glDeleteRenderbuffers(1, &depthRb_);
  glDeleteRenderbuffers(1, &resolveRb_);
}

void OffscreenTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_); }

void OffscreenTarget::StretchTo(GLuint framebuffer, int width, int height) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  // Source and destination sizes may differ here, which GL allows only for a single-sampled
  // source.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void OffscreenTarget::CopyTo(GLuint framebuffer) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  // Equal rectangles let a multisampled source be resolved by the blit itself.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

std::vector<uint8_t> OffscreenTarget::ReadRgba() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
  const size_t row = static_cast<size_t>(width_) * 4;
  std::vector<uint8_t> bottomUp(row * static_cast<size_t>(height_));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  std::vector<uint8_t> topDown(bottomUp.size());
  // GL returns the bottom row first, so rows are copied in reverse: with a height of 3, row 0 of
  // the result comes from row 2 of the read.
  for (int y = 0; y < height_; ++y)
    std::memcpy(&topDown[static_cast<size_t>(y) * row], &bottomUp[static_cast<size_t>(height_ - 1 - y) * row], row);
  for (size_t i = 3; i < topDown.size(); i += 4) topDown[i] = 255;  // images are opaque
  return topDown;
}

}  // namespace strikeline::desktop
