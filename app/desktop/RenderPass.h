// A pass drawn over the scene in the same frame (the UI, overlays).
// It runs with depth testing off and alpha blending on, into the frame's
// target of `width` x `height` pixels, origin bottom-left.
#pragma once

namespace strikeline::desktop {

class PassKey;

struct FrameTarget {
  int width = 0;
  int height = 0;
};

class RenderPass {
 public:
  virtual ~RenderPass() = default;
  virtual void Draw(const FrameTarget& target) = 0;
  // Adds to `key` everything the next Draw would draw from (PassKey); false
  // when the pass cannot say, and then every frame is drawn afresh.
  virtual bool AddKey(PassKey& /*key*/) { return false; }
  // Frees what the pass made on the GPU; called by the renderer it was added
  // to while the context is still current. A later Draw makes it again.
  virtual void ReleaseGpu() {}
};

}  // namespace strikeline::desktop
