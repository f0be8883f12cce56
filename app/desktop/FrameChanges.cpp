#include "app/desktop/FrameChanges.h"

#include <cmath>
#include <unordered_map>

namespace strikeline::desktop {

void PixelBox::Add(const PixelBox& o) {
  if (o.empty()) return;
  if (empty()) {
    *this = o;
    return;
  }
  x0 = std::min(x0, o.x0);
  y0 = std::min(y0, o.y0);
  x1 = std::max(x1, o.x1);
  y1 = std::max(y1, o.y1);
}

PixelBox PixelBox::Cut(const PixelBox& o) const {
  PixelBox b{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  return b.empty() ? PixelBox{} : b;
}

PixelBox PixelBox::Grown(int pixels) const {
  return empty() ? *this : PixelBox{x0 - pixels, y0 - pixels, x1 + pixels, y1 + pixels};
}

PixelBox PixelBox::Scaled(float sx, float sy) const {
  if (empty()) return *this;
  return Around(static_cast<float>(x0) * sx, static_cast<float>(y0) * sy, static_cast<float>(x1) * sx,
                static_cast<float>(y1) * sy);
}

PixelBox PixelBox::Around(float xMin, float yMin, float xMax, float yMax) {
  return {static_cast<int>(std::floor(xMin)), static_cast<int>(std::floor(yMin)), static_cast<int>(std::ceil(xMax)),
          static_cast<int>(std::ceil(yMax))};
}

namespace {
long long Area(const PixelBox& b) { return b.empty() ? 0 : static_cast<long long>(b.width()) * b.height(); }
// The pixels the union of a and b has that neither has.
long long Growth(const PixelBox& a, const PixelBox& b) {
  PixelBox u = a;
  u.Add(b);
  return Area(u) - Area(a) - Area(b);
}
}  // namespace

void PixelBoxes::Add(const PixelBox& box) {
  if (box.empty()) return;
  PixelBox grown = box;
  // Join each box it meets whose union is no larger than the two; again while the union meets more.
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < boxes_.size(); ++i)
      if (boxes_[i].Cut(grown) == grown || (boxes_[i].Grown(1).Overlaps(grown) && Growth(boxes_[i], grown) <= 0)) {
        grown.Add(boxes_[i]);
        boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(i));
        joined = true;
        break;
      }
  }
  boxes_.push_back(grown);
  if (boxes_.size() <= kMost) return;
  // Too many: the pair whose union adds the fewest pixels becomes one.
  size_t bestA = 0, bestB = 1;
  long long best = Growth(boxes_[0], boxes_[1]);
  for (size_t a = 0; a < boxes_.size(); ++a)
    for (size_t b = a + 1; b < boxes_.size(); ++b)
      if (const long long g = Growth(boxes_[a], boxes_[b]); g < best) {
        best = g;
        bestA = a;
        bestB = b;
      }
  PixelBox u = boxes_[bestA];
  u.Add(boxes_[bestB]);
  boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(bestB));
  boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(bestA));
  Add(u);
}

void PixelBoxes::Add(const PixelBoxes& other) {
  for (const PixelBox& b : other.boxes_) Add(b);
}

PixelBox PixelBoxes::Bounds() const {
  PixelBox all;
  for (const PixelBox& b : boxes_) all.Add(b);
  return all;
}

bool PixelBoxes::Overlaps(const PixelBox& box) const {
  return std::any_of(boxes_.begin(), boxes_.end(), [&](const PixelBox& b) { return b.Overlaps(box); });
}

PixelBoxes PixelBoxes::Mapped(float sx, float sy, int pixels, const PixelBox& within) const {
  PixelBoxes out;
  for (const PixelBox& b : boxes_) out.Add(b.Scaled(sx, sy).Grown(pixels).Cut(within));
  return out;
}

PixelBox BoxOnScreen(const MeshBounds& world, const glm::mat4& viewProjection, int width, int height) {
  // Nearer than this (clip w, metres) a corner counts as behind the eye.
  constexpr float kNearest = 1e-3f;
  float xMin = 1e30f, yMin = 1e30f, xMax = -1e30f, yMax = -1e30f;
  for (int i = 0; i < 8; ++i) {
    const Vector3 corner{(i & 1) ? world.max.x : world.min.x, (i & 2) ? world.max.y : world.min.y,
                         (i & 4) ? world.max.z : world.min.z};
    const Vector4 clip = viewProjection * Vector4(corner, 1);
    if (clip.w < kNearest) return PixelBox::Whole(width, height);
    const float x = (clip.x / clip.w * 0.5f + 0.5f) * static_cast<float>(width);
    const float y = (clip.y / clip.w * 0.5f + 0.5f) * static_cast<float>(height);
    xMin = std::min(xMin, x);
    yMin = std::min(yMin, y);
    xMax = std::max(xMax, x);
    yMax = std::max(yMax, y);
  }
  // A pixel of room each side: rasterising takes pixels whose centres are inside.
  return PixelBox::Around(xMin, yMin, xMax, yMax).Grown(1).Cut(PixelBox::Whole(width, height));
}

std::optional<PixelBoxes> ChangedArea(const std::vector<FramePiece>& before, const std::vector<FramePiece>& after) {
  // Pieces by key, as many as each list holds; what is left unmatched changed.
  std::unordered_multimap<size_t, size_t> waiting;  // hash -> index in `before`
  for (size_t i = 0; i < before.size(); ++i) waiting.emplace(before[i].key.Hash(), i);
  std::vector<bool> kept(before.size(), false);
  std::vector<size_t> keptBefore, keptAfter;  // indices of the matched pieces, in `after`'s order
  PixelBoxes changed;
  for (size_t j = 0; j < after.size(); ++j) {
    auto [from, to] = waiting.equal_range(after[j].key.Hash());
    auto match = to;
    for (auto it = from; it != to; ++it)
      if (before[it->second].key == after[j].key) {
        match = it;
        break;
      }
    if (match == to) {
      changed.Add(after[j].area);
      continue;
    }
    kept[match->second] = true;
    keptAfter.push_back(match->second);
    waiting.erase(match);
  }
  for (size_t i = 0; i < before.size(); ++i)
    if (kept[i])
      keptBefore.push_back(i);
    else
      changed.Add(before[i].area);
  // The pieces both have must come in the same order (blending and ties at equal depth depend on it).
  if (keptBefore != keptAfter) return std::nullopt;
  return changed;
}

}  // namespace strikeline::desktop
