/*
 * Holds a loaded level map to geometry, colour and pay rules, handing each breach to the caller's
 * callback as a field and a text. The map checks find their objects by component type, or by the
 * name "Lane", and share no state, so they may run in any order. Headings and fog distances are
 * measured from the map's start point. The pay rule works on plain numbers and returns its text,
 * empty when the level passes.
 */
#include "LevelDesignRules.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "gameplay/Bowling.h"
#include "gameplay/Diamond.h"
#include "gameplay/StartPoint.h"
#include "gameplay/SwingBoundaries.h"

namespace strikeline::app {

namespace {

// snprintf cuts the text at 31 characters, so a huge value is shortened and cannot overrun the
// buffer.
std::string Fixed(double v, int decimals = 2) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

// The object's path below the map root, as the map file names it.
std::string PathOf(const GameObject& g, const GameObject& root) {
  std::string path = g.name();
  // Climbs from the object to the map root, putting each parent's name in front and leaving the
  // root's own name out: "Pin3" under "Rack" gives "Rack/Pin3".
  for (const Transform* t = g.transform().parent(); t && &t->gameObject() != &root; t = t->parent())
    path = t->gameObject().name() + "/" + path;
  return path;
}

// Undoes the sRGB curve for a channel in 0..1, because luminance is only additive in linear light.
// Near black the curve is a straight line, hence the two branches.
double Linear(float c) { return c <= 0.04045f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
// The weights add up to 1, so black gives 0 and white gives 1; alpha plays no part.
double Luminance(Color c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }
// The order of the colours does not matter: the lighter one is always on top, so the result is 1
// or more. The 0.05 keeps black from dividing by zero; white against black gives 1.05 / 0.05 = 21.
double ContrastRatio(Color a, Color b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
Color Mix(Color fog, Color c, double keep) {
  auto m = [keep](float f, float v) { return static_cast<float>(f + (v - f) * keep); };
  return {m(fog.r, c.r), m(fog.g, c.g), m(fog.b, c.b), 1};
}
// The share of a surface's own colour left after `distance` m of fog.
double FogKeeps(const RenderSettingsData& s, double distance) {
  if (!s.fog) return 1;
  switch (s.fogMode) {
    case FogMode::Linear:
      // Fog from 10 m to 50 m leaves (50 - 20) / 40 = 0.75 at 20 m. An empty or reversed range
      // counts as no fog, which also avoids a division by zero.
      return s.fogEndDistance > s.fogStartDistance
                 ? std::clamp((s.fogEndDistance - distance) / (s.fogEndDistance - s.fogStartDistance), 0.0, 1.0)
                 : 1;
    case FogMode::ExponentialSquared:
      // Squaring thins the fog close by and thickens it far off: density 0.02 at 25 m keeps
      // exp(-0.25), about 0.78, where the plain exponential keeps exp(-0.5), about 0.61.
      return std::exp(-std::pow(s.fogDensity * distance, 2));
    case FogMode::Exponential:
    default:
      return std::exp(-s.fogDensity * distance);
  }
}

// A map without a start point is measured from the origin, so the checks still run; with several,
// the first one found counts.
Vector3 StartOf(GameObject& map) {
  const auto starts = map.GetComponentsInChildren<StartPoint>(true);
  return starts.empty() ? Vector3{} : starts.front()->transform().position();
}

}  // namespace

// The early returns matter: the later steps need exactly one set of four markers, in order, and
// would compare meaningless angles otherwise.
void CheckSwingReach(GameObject& map, const SwingSweep& sweep, const DesignProblem& problem) {
  const auto all = map.GetComponentsInChildren<SwingBoundaries>(true);
  if (all.size() != 1)
    return problem("SwingBoundaries", "expected exactly one, found " + std::to_string(all.size()) +
                                          " (the swing turns into a heading through its markers)");
  SwingBoundaries& b = *all.front();
  const Vector3 start = StartOf(map);
  const std::pair<const char*, Transform*> markers[] = {{"outterLeft", b.outterLeft.get()},
                                                        {"innerLeft", b.innerLeft.get()},
                                                        {"innerRight", b.innerRight.get()},
                                                        {"outterRight", b.outterRight.get()}};
  double angle[4];
  for (int i = 0; i < 4; ++i) {
    if (!markers[i].second) return problem(std::string("SwingBoundaries.") + markers[i].first, "missing marker");
    const Vector3 p = markers[i].second->position();
    // Heading in degrees from straight ahead (+z), positive towards +x: a marker 2 m to the right
    // and 10 m ahead lies at about 11.3.
    angle[i] = std::atan2(p.x - start.x, p.z - start.z) * 180.0 / M_PI;
  }
  const double ol = angle[0], il = angle[1], ir = angle[2], orr = angle[3];
  // The comparison is strict, so two markers on the same heading fail as well.
  if (!(ol < il && il < ir && ir < orr))
    return problem("SwingBoundaries",
                   "expected the markers left to right: outterLeft, innerLeft, innerRight, outterRight");
  // Where the outer sweep leaves off at each edge of the safe sector: the
  // inner markers must reach that far, or the headings between are out of reach.
  auto outerAt = [&](float roll) {
    // Spreads the whole roll range evenly over the headings between the outer markers. With outer
    // markers at -30 and 30, a swing of -60..60 and a safe sector of -20..20, the edges fall at
    // -10 and 10.
    return ol + (orr - ol) * Mathf::InverseLerp(sweep.swing.min, sweep.swing.max, roll);
  };
  const double leftEdge = outerAt(sweep.safe.min), rightEdge = outerAt(sweep.safe.max);
  // Lets an inner marker placed exactly on the edge pass despite rounding.
  constexpr double kTolerance = 1e-3;  // degrees
  auto gap = [&](const char* side, double inner, double outer) {
    problem(std::string("SwingBoundaries.inner") + side,
            "reaches " + Fixed(std::fabs(inner)) + " deg but the outer sweep goes on from " + Fixed(std::fabs(outer)) +
                " deg past the safe sector: headings between are out of reach");
  };
  // Headings on the left are normally negative, so "greater" means stopping short: an inner marker
  // at -8 against an edge at -10 leaves -10 to -8 unreachable.
  if (il > leftEdge + kTolerance) gap("Left", il, leftEdge);
  if (ir < rightEdge - kTolerance) gap("Right", ir, rightEdge);
  // The outer markers reach the lane's edges, where a knocked pin can come to
  // stand (less the runner's and a pin's half-widths: a run that far still hits it).
  for (MeshRenderer* r : map.GetComponentsInChildren<MeshRenderer>(true)) {
    if (r->gameObject().name() != "Lane") continue;
    const MeshBounds lane = r->WorldBounds();
    const std::pair<const char*, float> sides[] = {{"outterLeft", lane.min.x}, {"outterRight", lane.max.x}};
    for (const auto& [name, edge] : sides) {
      Transform* marker = std::string(name) == "outterLeft" ? b.outterLeft.get() : b.outterRight.get();
      // Both distances are sideways only, along x. With the lane's edge 2.5 m out, 2.0 m is
      // wanted; a marker at 1.8 m is reported, and pins beyond 2.3 m are named as out of reach.
      const float reach = std::fabs(marker->position().x - start.x),
                  wanted = std::fabs(edge - start.x) - kLaneEdgeSlack;
      if (reach < wanted)
        problem(std::string("SwingBoundaries.") + name,
                "reaches " + Fixed(reach) + " m from the middle at the target, the lane's edge is " +
                    Fixed(std::fabs(edge - start.x)) + " m: a pin knocked beyond " + Fixed(reach + kLaneEdgeSlack) +
                    " m is out of reach");
    }
    break;
  }
}

void CheckPickupsClearOfPins(GameObject& map, const DesignProblem& problem) {
  const auto pins = map.GetComponentsInChildren<Bowling>(true);
  for (Diamond* d : map.GetComponentsInChildren<Diamond>(true)) {
    const Vector3 at = d->transform().position();
    for (Bowling* pin : pins) {
      const Vector3 p = pin->transform().position();
      // `ahead` is positive when the pin lies farther along +z than the pickup. A pickup at z 33
      // and 0.4 m aside of a pin at z 40 is 7 m in front and is reported; one level with or behind
      // the pin is not.
      const float ahead = p.z - at.z, aside = std::fabs(p.x - at.x);
      if (ahead > 0 && ahead < kPickupClearAhead && aside < kPickupClearAside) {
        problem(PathOf(d->gameObject(), map),
                "stands " + Fixed(ahead, 1) + " m in front of " + PathOf(pin->gameObject(), map) + " and " +
                    Fixed(aside, 1) + " m aside: it hides the pin from the camera behind the run (keep " +
                    Fixed(kPickupClearAhead, 0) + " m ahead or " + Fixed(kPickupClearAside, 0) + " m aside)");
        // One report per pickup is enough; the pin named is the first match in the list, not
        // necessarily the nearest.
        break;
      }
    }
  }
}

void CheckPinContrast(GameObject& map, const TextureMean& textureMean, const DesignProblem& problem) {
  auto surface = [&](const MeshRenderer& r) {
    const Color c = r.material.color(), t = textureMean(r.material.mainTexture());
    return Color{c.r * t.r, c.g * t.g, c.b * t.b, 1};
  };
  const auto looks = map.GetComponentsInChildren<SceneRenderSettings>(true);
  // A map without render settings is judged by the default ones.
  const RenderSettingsData look = looks.empty() ? RenderSettingsData{} : looks.front()->settings;
  const MeshRenderer* lane = nullptr;
  for (MeshRenderer* r : map.GetComponentsInChildren<MeshRenderer>(true))
    if (r->gameObject().name() == "Lane") lane = r;
  const Vector3 start = StartOf(map);
  const Color horizon = look.skybox.GetColor("_HorizonColor");
  // The pin that stands out least, against each background.
  double worstLane = 1e9, worstSky = 1e9;
  std::string laneAt, skyAt;
  for (Bowling* pin : map.GetComponentsInChildren<Bowling>(true)) {
    const auto* r = pin->gameObject().GetComponent<MeshRenderer>();
    if (!r) continue;
    const double keep = FogKeeps(look, Vec3::Distance(start, pin->transform().position()));
    const Color seen = Mix(look.fogColor, surface(*r), keep);
    if (lane) {
      // The lane is fogged to the same distance as the pin, so fog pulls both towards one colour
      // and the ratio towards 1. The horizon colour below is used as it stands, without fog.
      const double c = ContrastRatio(seen, Mix(look.fogColor, surface(*lane), keep));
      if (c < worstLane) worstLane = c, laneAt = PathOf(pin->gameObject(), map);
    }
    const double c = ContrastRatio(seen, horizon);
    if (c < worstSky) worstSky = c, skyAt = PathOf(pin->gameObject(), map);
  }
  auto report = [&](const std::string& pin, double c, const std::string& against) {
    problem(pin + ".material.color", "contrast " + Fixed(c) + ":1 against " + against + " through the fog, at least " +
                                         Fixed(kPinContrast, 0) + ":1 wanted");
  };
  if (lane && worstLane < kPinContrast) report(laneAt, worstLane, "the lane (Lane.material.color)");
  if (worstSky < kPinContrast) report(skyAt, worstSky, "the horizon (Look skybox _HorizonColor)");
}

std::string MissingOnPurposePays(const LevelPay& pay, int pickups) {
  // Without a second turn or any pickups there is nothing to gain by missing.
  if (pay.maxTurn < 2 || pickups <= 0) return "";
  // Stars and the share of the reward for a clear in turn 1 (turns count from 0).
  const int stars = 1 <= pay.threeStarTurn ? 3 : 1 <= pay.twoStarTurn ? 2 : 1;
  const double share = stars == 3 ? 1 : stars == 2 ? pay.twoStarRewardPercent : pay.oneStarRewardPercent;
  const double lost = pay.reward * (1 - share);
  // With a reward of 100 and a second-turn clear paying half, 50 coins are lost: 50 pickups only
  // break even and pass, 51 are reported. If the second turn still earns three stars nothing is
  // lost, so a single pickup is enough to fail.
  if (lost >= pickups) return "";
  return "a clear in the second turn still pays " + std::to_string(stars) + " stars (" + Fixed(pay.reward * share, 0) +
         " coins) and the map has " + std::to_string(pickups) +
         " pickups worth a coin each: a first turn that misses on purpose to pick them up pays more than a "
         "first-turn clear";
}

}  // namespace strikeline::app
