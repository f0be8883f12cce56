#include "app/desktop/PinReadability.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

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
  // Labels: 1..n the pins, then one for every other mesh, so the one that hides a pin can be named.
  std::vector<Bowling*> pins;
  for (Bowling* b : FindObjectsOfType<Bowling>())
    if (b->gameObject().activeInHierarchy()) pins.push_back(b);
  std::unordered_map<const Bowling*, int> pinLabel;
  for (size_t i = 0; i < pins.size(); ++i) pinLabel[pins[i]] = static_cast<int>(i) + 1;
  const int pinCount = static_cast<int>(pins.size());
  std::vector<std::string> otherNames;
  std::vector<bool> otherMoves;
  std::unordered_map<const MeshRenderer*, int> otherLabel;
  auto pinOf = [&](const MeshRenderer& r) -> int {
    const Bowling* b = r.gameObject().GetComponentInParent<Bowling>();
    const auto it = b ? pinLabel.find(b) : pinLabel.end();
    return it == pinLabel.end() ? 0 : it->second;
  };
  auto everything = [&](const MeshRenderer& r) {
    if (const int pin = pinOf(r)) return pin;
    auto [it, fresh] = otherLabel.emplace(&r, pinCount + 1 + static_cast<int>(otherNames.size()));
    if (fresh) {
      const GameObject& g = r.gameObject();
      const Transform* parent = g.transform().parent();
      otherNames.push_back(parent && parent->parent() ? parent->gameObject().name() + "/" + g.name() : g.name());
      // A moving obstacle hides the rack for a moment, a pickup all the time.
      otherMoves.push_back(g.GetComponentInParent<MovingObstacle>() && !g.GetComponentInParent<Diamond>());
    }
    return std::min(it->second, 65535);
  };
  auto onlyPins = [&](const MeshRenderer& r) {
    const int pin = pinOf(r);
    return pin ? pin : -1;
  };

  // The main camera's picture alone: the insets over it show their own.
  const std::vector<Camera*> insets = Camera::insets();
  for (Camera* c : insets) c->SetEnabled(false);
  const std::vector<uint8_t> picture = recorder.Capture(rt);
  for (Camera* c : insets) c->SetEnabled(true);
  const std::vector<uint16_t> shown = recorder.CaptureLabels(rt, everything);
  const std::vector<uint16_t> open = recorder.CaptureLabels(rt, onlyPins);
  const int w = recorder.width(), h = recorder.height();
  auto at = [w](int x, int y) { return static_cast<size_t>(y) * w + x; };
  auto isPin = [pinCount](uint16_t label) { return label >= 1 && label <= pinCount; };

  std::vector<PinReading> readings(pins.size());
  std::vector<std::map<int, int>> hiders(pins.size());
  struct Box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  };
  std::vector<Box> boxes(pins.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint16_t s = shown[at(x, y)], o = open[at(x, y)];
      if (isPin(s)) {
        ++readings[s - 1].shownPixels;
        Box& b = boxes[s - 1];
        b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y), b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
      }
      if (isPin(o)) {
        ++readings[o - 1].openPixels;
        if (!isPin(s)) {
          const bool moves = s > pinCount && otherMoves[static_cast<size_t>(s - pinCount - 1)];
          if (!moves) ++hiders[o - 1][s];
        }
      }
    }

  for (size_t i = 0; i < pins.size(); ++i) {
    PinReading& r = readings[i];
    r.name = pins[i]->gameObject().name();
    int most = 0;
    for (const auto& [label, count] : hiders[i]) {
      r.hiddenPixels += count;
      if (count > most) {
        most = count;
        r.hiddenBy = label == 0 ? "nothing drawn" : otherNames[static_cast<size_t>(label - pinCount - 1)];
      }
    }
    if (r.shownPixels == 0) continue;
    const uint16_t self = static_cast<uint16_t>(i + 1);
    const Box& b = boxes[i];
    // The pin's own colour: pixels whose four neighbours are the pin too (the
    // edge blends with what is behind), or all of them for a pin a few pixels big.
    Mean pin, pinEdge;
    for (int y = b.y0; y <= b.y1; ++y)
      for (int x = b.x0; x <= b.x1; ++x) {
        if (shown[at(x, y)] != self) continue;
        const Vector3 l = Lab(&picture[at(x, y) * 4]);
        pinEdge.Add(l);
        const bool inner = x > 0 && y > 0 && x + 1 < w && y + 1 < h && shown[at(x - 1, y)] == self &&
                           shown[at(x + 1, y)] == self && shown[at(x, y - 1)] == self && shown[at(x, y + 1)] == self;
        if (inner) pin.Add(l);
      }
    const Vector3 pinColour = pin.count >= 4 ? pin.value() : pinEdge.value();
    // The ring, split at the pin's middle row (rows count from the top).
    const int middle = (b.y0 + b.y1) / 2;
    Mean above, below;
    for (int y = std::max(0, b.y0 - kRingTo); y <= std::min(h - 1, b.y1 + kRingTo); ++y)
      for (int x = std::max(0, b.x0 - kRingTo); x <= std::min(w - 1, b.x1 + kRingTo); ++x) {
        if (isPin(shown[at(x, y)])) continue;
        int nearest = kRingTo + 1;
        for (int dy = -kRingTo; dy <= kRingTo && nearest >= kRingFrom; ++dy)
          for (int dx = -kRingTo; dx <= kRingTo; ++dx) {
            const int px = x + dx, py = y + dy;
            if (px < 0 || py < 0 || px >= w || py >= h || shown[at(px, py)] != self) continue;
            nearest = std::min(nearest, std::max(std::abs(dx), std::abs(dy)));
          }
        if (nearest < kRingFrom || nearest > kRingTo) continue;
        (y < middle ? above : below).Add(Lab(&picture[at(x, y) * 4]));
      }
    if (below.count >= kFewestRingPixels) r.differenceBelow = Vec3::Distance(pinColour, below.value());
    if (above.count >= kFewestRingPixels) r.differenceAbove = Vec3::Distance(pinColour, above.value());
  }
  return readings;
}

}  // namespace strikeline::desktop
