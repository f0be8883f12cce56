// Procedural meshes, all in metres. Centred on the origin unless said
// otherwise; surfaces of revolution turn about +y. Every shape except the
// plane is a closed surface.
#pragma once

#include <vector>

#include "engine/render/Mesh.h"

namespace strikeline::MeshShapes {

// A point of a profile curve turned about +y: distance from the axis, height,
// and the outward surface normal in that (radius, height) plane.
struct ProfilePoint {
  float radius = 0;
  float y = 0;
  Vector2 normal{1, 0};
  float v = 0;  // texture coordinate along the profile
};

// Turns one smooth profile strip about +y. A point with radius 0 closes the
// surface there (a pole). Strips meant to meet at a crease share end points.
Mesh Lathe(const std::vector<ProfilePoint>& strip, int segments);
// Outward normals for a strip given only its points: perpendicular to the
// curve, pointing up at a pole at the top and down at one at the bottom.
void ComputeProfileNormals(std::vector<ProfilePoint>& strip);

// Full edge lengths along x, y and z.
Mesh Box(Vector3 size);
Mesh Sphere(float radius, int segments = 32, int rings = 20);
// Total height along y, caps included; a height under 2*radius gives a sphere.
Mesh Capsule(float radius, float height, int segments = 32, int capRings = 8);
Mesh Cylinder(float radius, float height, int segments = 32);
// A single-sided rectangle in the xz plane facing +y; u runs along x, v along z.
Mesh Plane(float width, float length);

// The standard pin: 0.38 m tall, 0.12 m across at the belly, standing with
// its base on the origin.
inline constexpr float kPinHeight = 0.38f;
inline constexpr float kPinMaxRadius = 0.06f;
Mesh Pin(int segments = 32);
// The pin's outline from base to crown (radius by height), for colliders
// that want to match it.
std::vector<ProfilePoint> PinProfile();

// A cut gem with `facets` sides: a flat table on top, a short crown and a
// deep pavilion down to a point; flat-shaded.
Mesh Diamond(float radius = 0.15f, float height = 0.3f, int facets = 8);

}  // namespace strikeline::MeshShapes
