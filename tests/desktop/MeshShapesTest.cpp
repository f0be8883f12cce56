/*
 * Tests the generated meshes by geometry instead of stored vertex lists. Closed shapes go through
 * one shared table and are checked for matching edges, outward faces, unit normals and enclosed
 * volume. The pin's proportions, the plane and box layout, and scaling with negative factors have
 * tests of their own, which reuse the signed volume where the facing matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/MeshShapes.h"

using namespace strikeline;

namespace {

// Signed volume enclosed by the triangles; positive when they face outwards.
double SignedVolume(const Mesh& m) {
  double v = 0;
  for (size_t t = 0; t < m.triangles.size(); t += 3) {
    const glm::dvec3 a = m.vertices[m.triangles[t]], b = m.vertices[m.triangles[t + 1]],
                     c = m.vertices[m.triangles[t + 2]];
    // Each triangle forms a tetrahedron with the origin, of signed volume a . (b x c) / 6. On a
    // closed mesh the parts outside the solid cancel, so the origin need not lie inside.
    v += glm::dot(a, glm::cross(b, c)) / 6.0;
  }
  return v;
}

// Closed and consistently wound: with corners welded by position, every
// directed edge has exactly one partner running the other way.
bool IsClosed(const Mesh& m, std::string& why) {
  auto key = [&](uint32_t i) {
    // Faces may keep separate vertices at a shared corner, so indices cannot be compared. Rounding
    // to a grid of 1e-4 welds them: 0.12341 and 0.12344 both become 1234.
    const Vector3 p = m.vertices[i] * 1e4f;
    return std::make_tuple(std::lround(p.x), std::lround(p.y), std::lround(p.z));
  };
  using Corner = std::tuple<long, long, long>;
  std::map<std::pair<Corner, Corner>, int> edges;
  for (size_t t = 0; t < m.triangles.size(); t += 3)
    for (int e = 0; e < 3; ++e) {
      const Corner a = key(m.triangles[t + e]), b = key(m.triangles[t + (e + 1) % 3]);
      // Two corners welded into one leave an edge without length, which has no direction to pair.
      if (a == b) {
        why = "degenerate edge in triangle " + std::to_string(t / 3);
        return false;
      }
      // Neighbouring faces walk a shared edge in opposite directions, one as (a, b) and the other
      // as (b, a), so each direction is counted once.
      ++edges[{a, b}];
    }
  for (const auto& [edge, count] : edges) {
    auto back = edges.find({edge.second, edge.first});
    if (count != 1 || back == edges.end() || back->second != 1) {
      why = "an edge is open or shared by faces wound the same way";
      return false;
    }
  }
  return true;
}

struct ShapeCase {
  const char* name;
  Mesh mesh;
  double volume;  // expected, cubic metres; 0 to skip
  // A fraction of the volume: 0.03 on the sphere's 0.5236 allows a difference of about 0.0157.
  double tolerance;
};

std::vector<ShapeCase> ClosedShapes() {
  const double pi = 3.14159265358979;
  // A capsule's height includes its caps: radius 0.5 and height 2 leave a cylinder of length 1
  // plus one full sphere. At height 0.5, less than the diameter, only the sphere is expected. Flat
  // facets only approximate round surfaces, hence the wider tolerances there.
  return {
      {"box", MeshShapes::Box({1, 2, 3}), 6, 1e-6},
      {"sphere", MeshShapes::Sphere(0.5f), 4.0 / 3 * pi * 0.125, 0.03},
      {"capsule", MeshShapes::Capsule(0.5f, 2), pi * 0.25 * 1 + 4.0 / 3 * pi * 0.125, 0.03},
      {"short capsule", MeshShapes::Capsule(0.5f, 0.5f), 4.0 / 3 * pi * 0.125, 0.03},
      {"cylinder", MeshShapes::Cylinder(0.5f, 2), pi * 0.25 * 2, 0.02},
      {"pin", MeshShapes::Pin(), 0, 0},
      {"diamond", MeshShapes::Diamond(), 0, 0},
  };
}

}  // namespace

TEST(MeshShapes, ClosedShapesAreConsistentOutwardFacingAndOfTheRightVolume) {
  for (const ShapeCase& c : ClosedShapes()) {
    SCOPED_TRACE(c.name);
    const Mesh& m = c.mesh;
    EXPECT_EQ(m.Validate(), "");
    ASSERT_GT(m.triangleCount(), 0u);
    for (const Vector3& n : m.normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
    std::string why;
    EXPECT_TRUE(IsClosed(m, why)) << why;
    const double volume = SignedVolume(m);
    EXPECT_GT(volume, 0) << "faces point inwards";
    if (c.volume > 0) {
      EXPECT_NEAR(volume, c.volume, c.volume * c.tolerance);
    }
    // Each vertex normal leans the same way as the faces that use it.
    for (size_t t = 0; t < m.triangles.size(); t += 3) {
      const uint32_t a = m.triangles[t], b = m.triangles[t + 1], cIdx = m.triangles[t + 2];
      const Vector3 face = glm::cross(m.vertices[b] - m.vertices[a], m.vertices[cIdx] - m.vertices[a]);
      // The cross product's length is twice the area; a triangle with almost none has no
      // dependable direction to compare with.
      if (glm::length(face) < 1e-9f) continue;
      for (uint32_t i : {a, b, cIdx}) ASSERT_GT(glm::dot(face, m.normals[i]), 0) << "triangle " << t / 3;
    }
  }
}

TEST(MeshShapes, PinHasRegulationHeightAndBellyAndStandsOnItsBase) {
  const Mesh pin = MeshShapes::Pin();
  const MeshBounds b = pin.bounds();
  EXPECT_NEAR(b.min.y, 0, 1e-6);
  EXPECT_NEAR(b.max.y, 0.38f, 1e-4);
  float widest = 0, widestAt = 0;
  for (const Vector3& v : pin.vertices) {
    // Distance from the vertical axis, so the widest ring is found whatever its angle.
    const float r = std::hypot(v.x, v.z);
    if (r > widest) widest = r, widestAt = v.y;
  }
  EXPECT_NEAR(widest, 0.06f, 1e-4);
  EXPECT_LT(widestAt, 0.38f / 2) << "the belly is in the lower half";
  // The neck is much narrower than the belly, the head wider than the neck.
  auto radiusAt = [](float y) {
    // Takes the largest radius among profile points less than 0.01 from y, and stays 0 when there
    // is none.
    float r = 0;
    for (const auto& p : MeshShapes::PinProfile())
      if (std::abs(p.y - y) < 0.01f) r = std::max(r, p.radius);
    return r;
  };
  EXPECT_LT(radiusAt(0.26f), 0.5f * widest);
  EXPECT_GT(radiusAt(0.335f), radiusAt(0.26f));
}

TEST(MeshShapes, PlaneFacesUpAndBoxUvsCoverEachFace) {
  const Mesh plane = MeshShapes::Plane(2, 4);
  ASSERT_EQ(plane.triangleCount(), 2u);
  const Vector3 face = glm::cross(plane.vertices[plane.triangles[1]] - plane.vertices[plane.triangles[0]],
                                  plane.vertices[plane.triangles[2]] - plane.vertices[plane.triangles[0]]);
  EXPECT_GT(face.y, 0);
  EXPECT_EQ(plane.bounds().size(), Vector3(2, 0, 4));
  const Mesh box = MeshShapes::Box({1, 1, 1});
  // Six faces with four corners each: corners are not shared, so each face can have its own
  // normals and texture coordinates.
  EXPECT_EQ(box.vertexCount(), 24u);
  for (const Vector2& uv : box.uv) EXPECT_TRUE((uv.x == 0 || uv.x == 1) && (uv.y == 0 || uv.y == 1));
}

TEST(MeshShapes, ScalingKeepsNormalsUnitAndMirroringKeepsFacesOutward) {
  // The products of the factors are 1, -1 and -6. A negative product turns the mesh inside out
  // unless the winding is reversed as well, and the signed volume would then drop below zero.
  for (Vector3 k : {Vector3{2, 0.5f, 1}, Vector3{-1, 1, 1}, Vector3{1, -3, 2}}) {
    Mesh m = MeshShapes::Sphere(1, 16, 8);
    m.Scale(k);
    EXPECT_GT(SignedVolume(m), 0) << k.x << " " << k.y << " " << k.z;
    for (const Vector3& n : m.normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
  }
}
