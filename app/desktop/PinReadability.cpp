#include "app/desktop/PinReadability.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>

#include "app/desktop/Screenshot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/Bowling.h"
#include "gameplay/Diamond.h"
#include "gameplay/MovingObstacle.h"

namespace strikeline::desktop {
namespace {

// The ring around a pin, in pixels from its nearest shown pixel: the first
// pixel out is skipped, as multisampling blends it with the pin.
constexpr int kRingFrom = 2;
constexpr int kRingTo = 4;
constexpr int kFewestRingPixels = 6;  // on one side, to tell a contrast

float Linear(uint8_t c) {
  const float v = c / 255.0f;
  return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
}

// CIELAB (D65 white) of an sRGB pixel: L* 0..100, a* and b* about -100..100.
Vector3 Lab(const uint8_t* rgba) {
  const float r = Linear(rgba[0]), g = Linear(rgba[1]), b = Linear(rgba[2]);
  const float x = (0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f;
  const float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
  const float z = (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f;
  auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

struct Mean {
  Vector3 sum{0};
  int count = 0;
  void Add(Vector3 v) { sum += v, ++count; }
  Vector3 value() const { return count ? sum / static_cast<float>(count) : Vector3{0}; }
};

// Labels of the label passes: 1..n the pins, then one for every other mesh,
// so the one that hides a pin can be named.
class Labels {
 public:
  explicit Labels(std::vector<Bowling*> pins) : pins_(std::move(pins)) {
    for (size_t i = 0; i < pins_.size(); ++i) pinLabel_[pins_[i]] = static_cast<int>(i) + 1;
  }

  const std::vector<Bowling*>& pins() const { return pins_; }
  int pinCount() const { return static_cast<int>(pins_.size()); }
  bool IsPin(uint16_t label) const { return label >= 1 && label <= pinCount(); }
  // A mesh that only passes (a moving obstacle hides the rack for a moment, a pickup all the time).
  bool Moves(uint16_t label) const { return label > pinCount() && otherMoves_[Other(label)]; }
  const std::string& NameOf(int other) const { return otherNames_[Other(other)]; }

  // The label of a pin's mesh, 0 for any other.
  int PinOf(const MeshRenderer& r) const {
    const Bowling* b = r.gameObject().GetComponentInParent<Bowling>();
    const auto it = b ? pinLabel_.find(b) : pinLabel_.end();
    return it == pinLabel_.end() ? 0 : it->second;
  }

  // Every mesh labelled: a pin's, or one of its own for each other mesh.
  int Everything(const MeshRenderer& r) {
    if (const int pin = PinOf(r)) return pin;
    auto [it, fresh] = otherLabel_.emplace(&r, pinCount() + 1 + static_cast<int>(otherNames_.size()));
    if (fresh) {
      const GameObject& g = r.gameObject();
      const Transform* parent = g.transform().parent();
      otherNames_.push_back(parent && parent->parent() ? parent->gameObject().name() + "/" + g.name() : g.name());
      otherMoves_.push_back(g.GetComponentInParent<MovingObstacle>() && !g.GetComponentInParent<Diamond>());
    }
    return std::min(it->second, 65535);
  }

 private:
  size_t Other(int label) const { return static_cast<size_t>(label - pinCount() - 1); }

  std::vector<Bowling*> pins_;
  std::unordered_map<const Bowling*, int> pinLabel_;
  std::vector<std::string> otherNames_;
  std::vector<bool> otherMoves_;
  std::unordered_map<const MeshRenderer*, int> otherLabel_;
};

// The main camera's picture and its two label passes: every mesh, and the pins alone.
struct Frame {
  std::vector<uint8_t> picture;  // RGBA
  std::vector<uint16_t> shown, open;
  int w = 0, h = 0;

  size_t At(int x, int y) const { return static_cast<size_t>(y) * w + x; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
  Vector3 LabAt(int x, int y) const { return Lab(&picture[At(x, y) * 4]); }
};

Frame Capture(Runtime& rt, FrameRecorder& recorder, Labels& labels) {
  Frame f;
  // The main camera's picture alone: the insets over it show their own.
  const std::vector<Camera*> insets = Camera::insets();
  for (Camera* c : insets) c->SetEnabled(false);
  f.picture = recorder.Capture(rt);
  for (Camera* c : insets) c->SetEnabled(true);
  f.shown = recorder.CaptureLabels(rt, [&](const MeshRenderer& r) { return labels.Everything(r); });
  f.open = recorder.CaptureLabels(rt, [&](const MeshRenderer& r) {
    const int pin = labels.PinOf(r);
    return pin ? pin : -1;
  });
  f.w = recorder.width(), f.h = recorder.height();
  return f;
}

struct Box {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
};

// Per pin: its pixels shown and open, the box around those shown, and how
// many open ones each other label hides (label 0: nothing drawn).
struct Count {
  std::vector<PinReading> readings;
  std::vector<Box> boxes;
  std::vector<std::map<int, int>> hiders;
};

Count CountPixels(const Frame& f, const Labels& labels) {
  const size_t n = labels.pins().size();
  Count c{std::vector<PinReading>(n), std::vector<Box>(n), std::vector<std::map<int, int>>(n)};
  for (int y = 0; y < f.h; ++y)
    for (int x = 0; x < f.w; ++x) {
      const uint16_t s = f.shown[f.At(x, y)], o = f.open[f.At(x, y)];
      if (labels.IsPin(s)) {
        ++c.readings[s - 1].shownPixels;
        Box& b = c.boxes[s - 1];
        b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y), b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
      }
      if (labels.IsPin(o)) {
        ++c.readings[o - 1].openPixels;
        if (!labels.IsPin(s) && !labels.Moves(s)) ++c.hiders[o - 1][s];
      }
    }
  return c;
}

void NameHider(PinReading& r, const std::map<int, int>& hiders, const Labels& labels) {
  int most = 0;
  for (const auto& [label, count] : hiders) {
    r.hiddenPixels += count;
    if (count > most) {
      most = count;
      r.hiddenBy = label == 0 ? "nothing drawn" : labels.NameOf(label);
    }
  }
}

// The pin's own colour: pixels whose four neighbours are the pin too (the
// edge blends with what is behind), or all of them for a pin a few pixels big.
Vector3 PinColour(const Frame& f, uint16_t self, const Box& b) {
  Mean pin, pinEdge;
  auto isSelf = [&](int x, int y) { return f.shown[f.At(x, y)] == self; };
  for (int y = b.y0; y <= b.y1; ++y)
    for (int x = b.x0; x <= b.x1; ++x) {
      if (!isSelf(x, y)) continue;
      const Vector3 l = f.LabAt(x, y);
      pinEdge.Add(l);
      const bool inner = x > 0 && y > 0 && x + 1 < f.w && y + 1 < f.h && isSelf(x - 1, y) && isSelf(x + 1, y) &&
                         isSelf(x, y - 1) && isSelf(x, y + 1);
      if (inner) pin.Add(l);
    }
  return pin.count >= 4 ? pin.value() : pinEdge.value();
}

// Pixels (the larger of the two axes) from (x, y) to the pin's nearest shown
// pixel: kRingTo + 1 when none lies that near; the search stops at one under kRingFrom.
int RingDistance(const Frame& f, uint16_t self, int x, int y) {
  int nearest = kRingTo + 1;
  for (int dy = -kRingTo; dy <= kRingTo && nearest >= kRingFrom; ++dy)
    for (int dx = -kRingTo; dx <= kRingTo; ++dx) {
      const int px = x + dx, py = y + dy;
      if (!f.Inside(px, py) || f.shown[f.At(px, py)] != self) continue;
      nearest = std::min(nearest, std::max(std::abs(dx), std::abs(dy)));
    }
  return nearest;
}

// The pin's colour against the ring around it, split at its middle row (rows count from the top).
void MeasureRing(const Frame& f, const Labels& labels, uint16_t self, const Box& b, PinReading& r) {
  const Vector3 pinColour = PinColour(f, self, b);
  const int middle = (b.y0 + b.y1) / 2;
  Mean above, below;
  for (int y = std::max(0, b.y0 - kRingTo); y <= std::min(f.h - 1, b.y1 + kRingTo); ++y)
    for (int x = std::max(0, b.x0 - kRingTo); x <= std::min(f.w - 1, b.x1 + kRingTo); ++x) {
      if (labels.IsPin(f.shown[f.At(x, y)])) continue;
      const int nearest = RingDistance(f, self, x, y);
      if (nearest < kRingFrom || nearest > kRingTo) continue;
      (y < middle ? above : below).Add(f.LabAt(x, y));
    }
  if (below.count >= kFewestRingPixels) r.differenceBelow = Vec3::Distance(pinColour, below.value());
  if (above.count >= kFewestRingPixels) r.differenceAbove = Vec3::Distance(pinColour, above.value());
}

}  // namespace

float PinReading::HiddenShare() const {
  if (openPixels <= 0) return 0;
  return static_cast<float>(hiddenPixels) / static_cast<float>(openPixels);
}

float PinReading::Difference() const {
  if (differenceBelow > 0 && differenceAbove > 0) return std::min(differenceBelow, differenceAbove);
  return std::max(differenceBelow, differenceAbove);
}

std::vector<PinReading> ReadPins(Runtime& rt, FrameRecorder& recorder) {
  std::vector<Bowling*> active;
  for (Bowling* b : FindObjectsOfType<Bowling>())
    if (b->gameObject().activeInHierarchy()) active.push_back(b);
  Labels labels(std::move(active));
  const Frame frame = Capture(rt, recorder, labels);
  Count count = CountPixels(frame, labels);
  for (size_t i = 0; i < labels.pins().size(); ++i) {
    PinReading& r = count.readings[i];
    r.name = labels.pins()[i]->gameObject().name();
    NameHider(r, count.hiders[i], labels);
    if (r.shownPixels > 0) MeasureRing(frame, labels, static_cast<uint16_t>(i + 1), count.boxes[i], r);
  }
  return count.readings;
}

}  // namespace strikeline::desktop
