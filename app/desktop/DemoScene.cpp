/*
 * Builds a fixed bowling lane in the active scene from plain meshes, with positions in metres and
 * the lane running along z. BuildDemoScene calls one helper per group of objects, and these create
 * their meshes through Add or AddBox and then adjust the returned renderer. The groups share only
 * the lane's length and width constants, so other positions must be moved by hand if the lane
 * changes. The head pin, ball and camera are handed back to the caller.
 */
#include "app/desktop/DemoScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace strikeline::desktop {
namespace {

// Splits 0xRRGGBB into channels from 0 to 1: 0xff9f0a becomes about 1.0, 0.62, 0.04. Alpha is
// given separately.
Color Hex(unsigned rgb, float a = 1) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
          static_cast<float>(rgb & 0xff) / 255.0f, a};
}

// An alpha below 1 also marks the material transparent, which moves the mesh to the blended draw
// list. The shape's size or radius is left for the caller to set on the returned reference.
MeshRenderer& Add(const std::string& name, MeshShape shape, Vector3 position, Color color,
                  const std::string& texture = {}) {
  GameObject* g = GameObject::Create(name);
  g->transform().SetPosition(position);
  auto* r = g->AddComponent<MeshRenderer>();
  r->mesh = shape;
  r->material.SetColor(color);
  r->material.SetTexture(Material::kDiffuse, texture);
  r->material.transparent = color.a < 1;
  return *r;
}

// Boxes here form the surroundings, so they cast no shadow; opaque ones can still receive the
// contact shadows of pins and ball.
MeshRenderer& AddBox(const std::string& name, Vector3 center, Vector3 size, Color color,
                     const std::string& texture = {}) {
  MeshRenderer& r = Add(name, MeshShape::Box, center, color, texture);
  r.size = size;
  r.castsShadow = false;
  return r;
}

constexpr float kLaneLength = 14;  // metres, from z = -1
constexpr float kLaneWidth = 1.2f;

void AddLane() {
  AddBox("Ground", {0, -0.35f, 20}, {60, 0.2f, 90}, Hex(0x56607a), "noise").material.tiling = {12, 18};
  // The centre lies at z = 14 / 2 - 1 = 6, so the boards run from -1 to 13. Half the thickness
  // below zero puts their top at y = 0, the height the pins and ball stand on.
  MeshRenderer& lane =
      AddBox("Lane", {0, -0.05f, kLaneLength / 2 - 1}, {kLaneWidth, 0.1f, kLaneLength}, Hex(0xffffff), "lane");
  lane.material.tiling = {1, 6};
  // Gutter and curb are mirrored and touch: the gutter covers 0.6 to 0.84 m from the middle, the
  // curb 0.84 to 0.96.
  for (float side : {-1.0f, 1.0f}) {
    AddBox(side < 0 ? "GutterLeft" : "GutterRight", {side * (kLaneWidth / 2 + 0.12f), -0.1f, kLaneLength / 2 - 1},
           {0.24f, 0.1f, kLaneLength}, Hex(0x3b4452));
    AddBox(side < 0 ? "CurbLeft" : "CurbRight", {side * (kLaneWidth / 2 + 0.3f), -0.02f, kLaneLength / 2 - 1},
           {0.12f, 0.26f, kLaneLength}, Hex(0x7a4b3a));
  }
}

// The zones of the run-up: tap, release and the speed-up strip's glow.
void AddZones() {
  // The planes float 4 mm above the boards, as surfaces at the same height would flicker. Tap
  // covers z 1.8 to 3.0 and release 3.0 to 4.2, so they meet without overlapping.
  MeshRenderer& tap = Add("TapZone", MeshShape::Plane, {0, 0.004f, 2.4f}, Hex(0x4cd964, 0.38f));
  tap.size = {kLaneWidth, 1, 1.2f};
  tap.castsShadow = false;
  MeshRenderer& release = Add("ReleaseZone", MeshShape::Plane, {0, 0.004f, 3.6f}, Hex(0xff9f0a, 0.38f));
  release.size = {kLaneWidth, 1, 1.2f};
  release.castsShadow = false;
  for (int i = 0; i < 3; ++i) {
    MeshRenderer& strip = AddBox("SpeedUp" + std::to_string(i), {0, 0.006f, 4.7f + 0.4f * static_cast<float>(i)},
                                 {0.7f, 0.01f, 0.14f}, Hex(0x5ac8fa));
    strip.material.emission = 0.8f;
  }
}

// Ten pins in the usual triangle: 0.3048 m apart across, 0.2638 m between rows; the head pin.
GameObject* AddPins() {
  GameObject* headPin = nullptr;
  for (int row = 0; row < 4; ++row)
    for (int k = 0; k <= row; ++k) {
      // Centres each row on x = 0: the last row's four pins stand at -0.457, -0.152, 0.152 and
      // 0.457.
      const float x = (static_cast<float>(k) - static_cast<float>(row) / 2) * 0.3048f;
      MeshRenderer& pin =
          Add("Pin", MeshShape::Pin, {x, 0, 10 + 0.2638f * static_cast<float>(row)}, Hex(0xffffff), "pin");
      if (row == 0) headPin = &pin.gameObject();
    }
  return headPin;
}

// The ball with its trail behind it, near the boards.
GameObject* AddBall() {
  // The centre's height equals the radius, so the ball just touches the boards.
  MeshRenderer& ball = Add("Ball", MeshShape::Sphere, {0.05f, 0.16f, 1.7f}, Hex(0xe0384f));
  ball.radius = 0.16f;
  GameObject* trail = GameObject::Create("Trail");
  trail->transform().SetParent(&ball.transform(), false);
  // Set after parenting because the offset is relative to the ball: a little below its centre and
  // 0.2 m behind.
  trail->transform().SetLocalPosition({0, -0.08f, -0.2f});
  auto* effect = trail->AddComponent<ParticleSystem>();
  effect->emissionRate = 60;
  effect->lifetime = 0.7f;
  effect->startSize = 0.07f;
  effect->startSpeed = 0.3f;
  effect->startColor = Hex(0xffd166, 0.9f);
  return &ball.gameObject();
}

// The diamonds, the water beside the lane and the end of the lane.
void AddPickupsAndSurroundings() {
  const Vector3 diamonds[] = {{-0.3f, 0.28f, 6.3f}, {0.25f, 0.28f, 7.4f}, {0, 0.28f, 8.5f}};
  for (const Vector3& p : diamonds) {
    MeshRenderer& d = Add("Diamond", MeshShape::Diamond, p, Hex(0x38e1ff));
    d.radius = 0.1f;
    d.height = 0.18f;
    d.material.emission = 0.3f;
    d.transform().SetEulerAngles({0, 22, 0});
  }
  // Spans x from 1.1 to 3.7, leaving a gap beside the right curb, which ends at 0.96.
  MeshRenderer& water = AddBox("Water", {2.4f, -0.12f, 7}, {2.6f, 0.3f, 8}, Hex(0x2f8fd8, 0.55f), "water");
  water.material.tiling = {2, 6};
  // Reaches from z 12.8 to 15.0, overlapping the end of the boards by 0.2 m with its top 4 cm
  // below theirs, so no gap shows. The end wall starts where it stops.
  AddBox("EndArea", {0, -0.1f, kLaneLength - 0.1f}, {kLaneWidth + 0.6f, 0.12f, 2.2f}, Hex(0x20202a));
  AddBox("EndWall", {0, 0.6f, kLaneLength + 1.1f}, {kLaneWidth + 0.8f, 1.4f, 0.2f}, Hex(0x8e2b3a)).material.emission =
      0.15f;
}

GameObject* AddCamera() {
  GameObject* cam = GameObject::Create("Main Camera");
  // Stands 0.3 m behind the start of the boards and looks down at a point on them 7 m along z.
  cam->transform().SetPosition({0, 1.45f, -1.3f});
  cam->transform().LookAt({0, 0, 7});
  cam->AddComponent<Camera>()->fieldOfView = 50;
  return cam;
}

}  // namespace

DemoScene BuildDemoScene() {
  DemoScene scene;
  AddLane();
  AddZones();
  scene.headPin = AddPins();
  scene.ball = AddBall();
  AddPickupsAndSurroundings();
  scene.camera = AddCamera();
  return scene;
}

}  // namespace strikeline::desktop
