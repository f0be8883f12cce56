/*
 * Generates the procedural meshes. Round shapes describe half an outline as a strip of profile
 * points, which Lathe turns around the y axis; box and plane are built from quads, and the diamond
 * from separate flat faces. Strips must run from the base up to the top, because Lathe's winding
 * follows that order. A radius of exactly 0 marks a pole, where a band narrows to single
 * triangles.
 */
#include "engine/render/MeshShapes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace strikeline::MeshShapes {
namespace {

constexpr float kTau = 2 * Mathf::PI;

// Adds one triangle, turned so that its face normal agrees with `outward`.
void AddOriented(Mesh& m, uint32_t a, uint32_t b, uint32_t c, Vector3 outward) {
  const Vector3 n = glm::cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
  // Swapping two corners reverses the winding, so callers may pass corners in either order.
  if (glm::dot(n, outward) < 0) std::swap(b, c);
  m.triangles.insert(m.triangles.end(), {a, b, c});
}

// Grows the three arrays together, which keeps the equal counts that Mesh::Validate checks.
uint32_t AddVertex(Mesh& m, Vector3 p, Vector3 n, Vector2 uv) {
  m.vertices.push_back(p);
  m.normals.push_back(n);
  m.uv.push_back(uv);
  return static_cast<uint32_t>(m.vertices.size() - 1);
}

// One face of a box: centre, outward normal, the axes that u and v follow
// (right and up as seen from outside) and their half lengths.
void AddQuad(Mesh& m, Vector3 center, Vector3 normal, Vector3 uAxis, Vector3 vAxis) {
  const uint32_t a = AddVertex(m, center - uAxis - vAxis, normal, {0, 0});
  const uint32_t b = AddVertex(m, center + uAxis - vAxis, normal, {1, 0});
  const uint32_t c = AddVertex(m, center + uAxis + vAxis, normal, {1, 1});
  const uint32_t d = AddVertex(m, center - uAxis + vAxis, normal, {0, 1});
  AddOriented(m, a, b, c, normal);
  AddOriented(m, a, c, d, normal);
}

// Passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the slope, which at p1 is half
// of p2 - p0.
Vector2 CatmullRom(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

}  // namespace

// Lays the vertices out as a grid, one row per profile point, so row k, column j has index k *
// columns + j. With 4 segments there are 5 columns, and row 2, column 1 is vertex 11.
Mesh Lathe(const std::vector<ProfilePoint>& strip, int segments) {
  Mesh m;
  segments = std::max(segments, 3);
  const auto columns = static_cast<uint32_t>(segments + 1);  // the seam column is doubled for the uvs
  for (const ProfilePoint& p : strip) {
    for (int j = 0; j <= segments; ++j) {
      const float theta = kTau * static_cast<float>(j) / static_cast<float>(segments);
      const float c = std::cos(theta), s = std::sin(theta);
      // The profile normal's x is its radial part, so it is spread over x and z by the same angle
      // as the radius.
      const Vector3 n = Vec3::Normalized({p.normal.x * c, p.normal.y, p.normal.x * s});
      AddVertex(m, {p.radius * c, p.y, p.radius * s}, n, {static_cast<float>(j) / static_cast<float>(segments), p.v});
    }
  }
  for (uint32_t k = 0; k + 1 < strip.size(); ++k) {
    // All vertices of a pole row coincide, so one of the two triangles in each cell would have no
    // area and is left out. A sphere of 16 segments and 8 rings gets 6 * 32 + 2 * 16 = 224
    // triangles.
    const bool lowPole = strip[k].radius <= 0;
    const bool highPole = strip[k + 1].radius <= 0;
    if (lowPole && highPole) continue;
    for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
      const uint32_t a = k * columns + j, b = a + 1;
      const uint32_t d = (k + 1) * columns + j, c = d + 1;
      // Turning towards +z while climbing the profile, (a, d, c) and (a, c, b) face outwards.
      if (!highPole) m.triangles.insert(m.triangles.end(), {a, d, c});
      if (!lowPole) m.triangles.insert(m.triangles.end(), {a, c, b});
    }
  }
  return m;
}

// Takes each slope from the two neighbouring points, or from the point itself and its one
// neighbour at the ends. Only normals are changed, so working in place does not disturb later
// points.
void ComputeProfileNormals(std::vector<ProfilePoint>& strip) {
  const size_t n = strip.size();
  for (size_t k = 0; k < n; ++k) {
    const ProfilePoint& prev = strip[k == 0 ? 0 : k - 1];
    const ProfilePoint& next = strip[k + 1 < n ? k + 1 : n - 1];
    const Vector2 tangent{next.radius - prev.radius, next.y - prev.y};
    // The outward side of a curve climbing the profile is its tangent turned clockwise.
    Vector2 normal{tangent.y, -tangent.x};
    const float len = glm::length(normal);
    // Coinciding neighbours give no direction; pointing straight out avoids a division by zero.
    normal = len > 1e-8f ? normal / len : Vector2{1, 0};
    // At a pole the normal must lie along the axis, or the coinciding vertices would each point a
    // different way.
    if (strip[k].radius <= 0 && (k == 0 || k + 1 == n)) normal = {0, k == 0 ? -1.0f : 1.0f};
    strip[k].normal = normal;
  }
}

// Each face has its own four corners, 24 vertices in all, so normals stay flat across the edges.
// AddOriented settles the winding, so the axis signs here decide only which way the texture runs.
Mesh Box(Vector3 size) {
  Mesh m;
  const Vector3 h = size * 0.5f;
  AddQuad(m, {h.x, 0, 0}, {1, 0, 0}, {0, 0, h.z}, {0, h.y, 0});
  AddQuad(m, {-h.x, 0, 0}, {-1, 0, 0}, {0, 0, -h.z}, {0, h.y, 0});
  AddQuad(m, {0, h.y, 0}, {0, 1, 0}, {h.x, 0, 0}, {0, 0, h.z});
  AddQuad(m, {0, -h.y, 0}, {0, -1, 0}, {h.x, 0, 0}, {0, 0, -h.z});
  AddQuad(m, {0, 0, h.z}, {0, 0, 1}, {-h.x, 0, 0}, {0, h.y, 0});
  AddQuad(m, {0, 0, -h.z}, {0, 0, -1}, {h.x, 0, 0}, {0, h.y, 0});
  return m;
}

Mesh Sphere(float radius, int segments, int rings) {
  rings = std::max(rings, 2);
  std::vector<ProfilePoint> strip;
  for (int k = 0; k <= rings; ++k) {
    // Latitude from -90 to 90 degrees; 4 rings give -90, -45, 0, 45 and 90.
    const float phi = -Mathf::PI / 2 + Mathf::PI * static_cast<float>(k) / static_cast<float>(rings);
    // The pole radius is set to 0 outright because cos of a rounded quarter turn is not exactly 0,
    // and Lathe tests for poles by radius.
    const bool pole = k == 0 || k == rings;
    strip.push_back({pole ? 0.0f : radius * std::cos(phi), radius * std::sin(phi),
                     pole ? Vector2{0, std::sin(phi) < 0 ? -1.0f : 1.0f} : Vector2{std::cos(phi), std::sin(phi)},
                     static_cast<float>(k) / static_cast<float>(rings)});
  }
  return Lathe(strip, segments);
}

Mesh Capsule(float radius, float height, int segments, int capRings) {
  capRings = std::max(capRings, 2);
  // Half the length of the straight wall, and also the height of the upper cap's centre. Radius
  // 0.5 and height 2 give straight 0.5 and total 2; a height under twice the radius gives a
  // sphere.
  const float straight = std::max(0.0f, height / 2 - radius);
  const float total = 2 * (straight + radius);
  std::vector<ProfilePoint> strip;
  auto add = [&](float phi, float centreY, bool pole) {
    const float y = centreY + radius * std::sin(phi);
    strip.push_back({pole ? 0.0f : radius * std::cos(phi), y,
                     pole ? Vector2{0, phi < 0 ? -1.0f : 1.0f} : Vector2{std::cos(phi), std::sin(phi)},
                     (y + total / 2) / total});
  };
  // The lower cap ends and the upper cap begins at an equator; Lathe joins those two rows into the
  // straight wall.
  for (int k = 0; k <= capRings; ++k)
    add(-Mathf::PI / 2 + Mathf::PI / 2 * static_cast<float>(k) / static_cast<float>(capRings), -straight, k == 0);
  // With no straight part the two equators coincide; skip the empty band.
  for (int k = straight > 0 ? 0 : 1; k <= capRings; ++k)
    add(Mathf::PI / 2 * static_cast<float>(k) / static_cast<float>(capRings), straight, k == capRings);
  return Lathe(strip, segments);
}

// Three separate strips repeat the rim vertices with different normals, which keeps the edges
// sharp. The texture's v gives the lower quarter to the bottom, the middle half to the side and
// the rest to the top.
Mesh Cylinder(float radius, float height, int segments) {
  const float h = height / 2;
  Mesh m = Lathe({{0, -h, {0, -1}, 0}, {radius, -h, {0, -1}, 0.25f}}, segments);
  m.Append(Lathe({{radius, -h, {1, 0}, 0.25f}, {radius, h, {1, 0}, 0.75f}}, segments));
  m.Append(Lathe({{radius, h, {0, 1}, 0.75f}, {0, h, {0, 1}, 1}}, segments));
  return m;
}

// One-sided: it lies at y = 0, centred on the origin, and faces up.
Mesh Plane(float width, float length) {
  Mesh m;
  AddQuad(m, Vec3::zero, Vec3::up, {width / 2, 0, 0}, {0, 0, length / 2});
  return m;
}

std::vector<ProfilePoint> PinProfile() {
  // Control points (radius, height) of a regulation-looking pin, base to crown.
  static constexpr std::array<Vector2, 15> kControl{{
      {0.0260f, 0.000f},
      {0.0350f, 0.020f},
      {0.0480f, 0.050f},
      {0.0570f, 0.085f},
      {0.0600f, 0.115f},
      {0.0575f, 0.150f},
      {0.0470f, 0.190f},
      {0.0320f, 0.225f},
      {0.0235f, 0.255f},
      {0.0240f, 0.280f},
      {0.0290f, 0.310f},
      {0.0315f, 0.338f},
      {0.0275f, 0.360f},
      {0.0180f, 0.373f},
      {0.0000f, 0.380f},
  }};
  constexpr int kSteps = 4;  // samples per control span
  std::vector<ProfilePoint> strip;
  const int spans = static_cast<int>(kControl.size()) - 1;
  for (int i = 0; i < spans; ++i) {
    // The first and last spans have no outer neighbour, so the end point is used twice.
    const Vector2 p0 = kControl[static_cast<size_t>(std::max(i - 1, 0))];
    const Vector2 p1 = kControl[static_cast<size_t>(i)];
    const Vector2 p2 = kControl[static_cast<size_t>(i + 1)];
    const Vector2 p3 = kControl[static_cast<size_t>(std::min(i + 2, spans))];
    // Stops short of t = 1, since the next span starts there and a repeated point would make an
    // empty band. The 14 spans give 56 points, and the crown added below makes 57.
    for (int s = 0; s < kSteps; ++s) {
      const Vector2 p = CatmullRom(p0, p1, p2, p3, static_cast<float>(s) / kSteps);
      // The normal and v are placeholders, filled in once the profile has its final size.
      strip.push_back({std::max(p.x, 0.0f), p.y, {1, 0}, 0});
    }
  }
  strip.push_back({0, kControl.back().y, {0, 1}, 0});
  // The spline may overshoot a little; pin the belly to the regulation size.
  float widest = 0;
  for (const auto& p : strip) widest = std::max(widest, p.radius);
  for (auto& p : strip) {
    p.radius *= kPinMaxRadius / widest;
    p.y *= kPinHeight / kControl.back().y;
    p.v = p.y / kPinHeight;
  }
  // Must follow the scaling: radius and height are scaled by different factors, which changes the
  // slopes.
  ComputeProfileNormals(strip);
  return strip;
}

// The profile starts at the base's rim, not on the axis, so a disc closes the bottom. Its radius
// comes from the finished profile so that the two edges meet.
Mesh Pin(int segments) {
  const std::vector<ProfilePoint> body = PinProfile();
  const float baseRadius = body.front().radius;
  Mesh m = Lathe({{0, 0, {0, -1}, 0}, {baseRadius, 0, {0, -1}, 0}}, segments);
  m.Append(Lathe(body, segments));
  return m;
}

Mesh Diamond(float radius, float height, int facets) {
  facets = std::max(facets, 3);
  const float tableY = height / 2;
  const float girdleY = height / 2 - 0.3f * height;
  const float culetY = -height / 2;
  const float tableRadius = 0.55f * radius;
  Mesh m;
  auto ring = [&](float r, float y, int j) {
    const float theta = kTau * static_cast<float>(j) / static_cast<float>(facets);
    return Vector3{r * std::cos(theta), y, r * std::sin(theta)};
  };
  // Projects the texture along z: u runs across the width and v from the tip up to the table.
  auto uvOf = [&](Vector3 p) { return Vector2{p.x / (2 * radius) + 0.5f, (p.y - culetY) / height}; };
  // Each face gets its own corners so that the gem reads as cut, not smooth.
  auto face = [&](std::initializer_list<Vector3> corners) {
    const std::vector<Vector3> c(corners);
    Vector3 centroid{0};
    for (const Vector3& p : c) centroid += p;
    centroid /= static_cast<float>(c.size());
    // The first three corners give the normal for the whole face, so all corners must lie in one
    // plane.
    Vector3 n = Vec3::Normalized(glm::cross(c[1] - c[0], c[2] - c[0]));
    if (glm::dot(n, centroid) < 0) n = -n;  // the gem is convex around the origin
    const auto first = static_cast<uint32_t>(m.vertices.size());
    for (const Vector3& p : c) AddVertex(m, p, n, uvOf(p));
    // Fans out from the first corner: four corners give triangles (0, 1, 2) and (0, 2, 3).
    for (uint32_t i = 1; i + 1 < c.size(); ++i) AddOriented(m, first, first + i, first + i + 1, n);
  };
  // Each step adds a table wedge, a crown quad and a lower triangle: 10 vertices and 4 triangles.
  for (int j = 0; j < facets; ++j) {
    const Vector3 t0 = ring(tableRadius, tableY, j), t1 = ring(tableRadius, tableY, j + 1);
    const Vector3 g0 = ring(radius, girdleY, j), g1 = ring(radius, girdleY, j + 1);
    face({Vector3{0, tableY, 0}, t0, t1});
    face({t0, g0, g1, t1});
    face({g0, Vector3{0, culetY, 0}, g1});
  }
  return m;
}

}  // namespace strikeline::MeshShapes
