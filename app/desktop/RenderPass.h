// A pass drawn over the scene in the same frame (the UI, overlays).
// It runs with depth testing off and alpha blending on, into the frame's
// target of `width` x `height` pixels, origin bottom-left.
#pragma once

#include <vector>

#include "app/desktop/FrameChanges.h"

namespace strikeline::desktop {

struct FrameTarget {
  int width = 0;
  int height = 0;
  // The pixels to draw; the rest of the target already holds this frame.
  PixelBox only = PixelBox::Whole(1 << 30, 1 << 30);
};

class RenderPass {
 public:
  virtual ~RenderPass() = default;
  virtual void Draw(const FrameTarget& target) = 0;
  // Adds what the next Draw on `target` will draw, piece by piece, back to
  // front (FramePiece: what it is made from and the pixels it may touch);
  // false when the pass cannot say, and then every frame is drawn afresh.
  virtual bool AddPieces(std::vector<FramePiece>& /*out*/, const FrameTarget& /*target*/) { return false; }
  // Frees what the pass made on the GPU; called by the renderer it was added
  // to while the context is still current. A later Draw makes it again.
  virtual void ReleaseGpu() {}
};

}  // namespace strikeline::desktop
