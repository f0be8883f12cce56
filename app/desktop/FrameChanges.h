// Where a frame differs from the one drawn before it. A frame is a list of
// pieces, each what one draw is made from (its PassKey) and the pixels it may
// touch; the pixels to draw again are those of the pieces that came or went.
// A pixel outside all of them is covered by the same pieces in the same
// order, so it keeps its colour.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "app/desktop/PassKey.h"
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace strikeline::desktop {

// Pixels from x0, y0 (bottom-left, inclusive) to x1, y1 (exclusive).
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  static PixelBox Whole(int width, int height) { return {0, 0, width, height}; }
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  int width() const { return x1 - x0; }
  int height() const { return y1 - y0; }
  bool Overlaps(const PixelBox& o) const {
    return !empty() && !o.empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
  }
  void Add(const PixelBox& o);                // grows to hold `o`
  PixelBox Cut(const PixelBox& o) const;      // the part inside `o`
  PixelBox Grown(int pixels) const;           // by `pixels` on every side
  PixelBox Scaled(float sx, float sy) const;  // every pixel it touches at the other size
  // The pixels a rectangle of screen units touches.
  static PixelBox Around(float xMin, float yMin, float xMax, float yMax);
  friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// A few boxes that hold a set of pixels: a box joins one it meets when their
// union is no larger than the two, and past kMost boxes the two whose union
// adds the fewest pixels become one.
class PixelBoxes {
 public:
  static constexpr size_t kMost = 8;
  PixelBoxes() = default;
  PixelBoxes(const PixelBox& box) { Add(box); }  // NOLINT(google-explicit-constructor): one box is a set
  void Add(const PixelBox& box);
  void Add(const PixelBoxes& other);
  bool empty() const { return boxes_.empty(); }
  const std::vector<PixelBox>& boxes() const { return boxes_; }
  PixelBox Bounds() const;
  bool Overlaps(const PixelBox& box) const;
  // Each box mapped as PixelBox::Scaled, grown by `pixels` and cut to `within`.
  PixelBoxes Mapped(float sx, float sy, int pixels, const PixelBox& within) const;

 private:
  std::vector<PixelBox> boxes_;
};

// The pixels of a width x height picture a box of world space may cover through
// `viewProjection`; the whole picture when part of it lies behind the eye.
PixelBox BoxOnScreen(const MeshBounds& world, const glm::mat4& viewProjection, int width, int height);

struct FramePiece {
  PassKey key;
  PixelBoxes area;  // the pixels it may touch
};

// The pixels holding every piece one list has and the other lacks (empty when
// the lists are equal); none when the pieces both have come in another order
// (then everything is drawn again).
std::optional<PixelBoxes> ChangedArea(const std::vector<FramePiece>& before, const std::vector<FramePiece>& after);

}  // namespace strikeline::desktop
