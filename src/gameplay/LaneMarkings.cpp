/*
 * Lays flat transparent textured planes over the boxes of the tap and release zones and puts a
 * repeating texture on the bodies of the speed-up strips. Dress searches the map once per zone
 * type; the first two go through Mark, the strips are handled in its own loop. A second run over
 * the same map adds nothing.
 */
#include "gameplay/LaneMarkings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/ReleaseZone.h"
#include "gameplay/SpeedUpZone.h"
#include "gameplay/TapZone.h"

using namespace strikeline;

namespace {
constexpr float kLift = 0.02f;         // metres above the zone's floor: over the strip and its fill
constexpr float kInset = 0.08f;        // metres kept clear of the lane's edges
constexpr float kChevronEvery = 1.1f;  // metres of strip per chevron

void Mark(GameObject& zone, const char* texture) {
  for (Transform* c : zone.transform().children())
    if (c->gameObject().name() == "Marking") return;
  const auto* box = zone.GetComponent<BoxCollider>();
  if (!box) return;
  GameObject* marking = GameObject::Create("Marking");
  marking->transform().SetParent(&zone.transform(), false);
  // Only x and z follow the box; the height counts from the zone's own origin, whatever the box's
  // centre height.
  marking->transform().SetLocalPosition({box->center.x, kLift, box->center.z});
  auto* r = marking->AddComponent<MeshRenderer>();
  r->mesh = MeshShape::Plane;
  // A 2 by 3 m box gives a 1.84 by 2.92 m plane; the 0.1 floor keeps a tiny box from giving a zero
  // or negative size.
  r->size = {std::max(0.1f, box->size.x - 2 * kInset), 1, std::max(0.1f, box->size.z - kInset)};
  r->castsShadow = false;
  r->material.SetTexture(Material::kDiffuse, texture);
  r->material.transparent = true;
  r->material.emission = 0.6f;
}
}  // namespace

void LaneMarkings::Dress(GameObject& map) {
  for (TapZone* z : map.GetComponentsInChildren<TapZone>(true)) Mark(z->gameObject(), "Lane/TapZone");
  for (ReleaseZone* z : map.GetComponentsInChildren<ReleaseZone>(true)) Mark(z->gameObject(), "Lane/ReleaseZone");
  for (SpeedUpZone* strip : map.GetComponentsInChildren<SpeedUpZone>(true)) {
    Transform* body = strip->body.get();
    auto* r = body ? body->gameObject().GetComponent<MeshRenderer>() : nullptr;
    if (!r || r->material.HasTexture(Material::kDiffuse)) continue;
    const float metres = body->localScale().x * SpeedUpZone::length;
    r->material.SetTexture(Material::kDiffuse, "Lane/Strip");
    // Rounded so that no chevron is cut off: 5 m / 1.1 = 4.5 gives 5 repeats, and a very short
    // strip still gets one.
    r->material.tiling = {std::max(1.0f, std::round(metres / kChevronEvery)), 1};
  }
}
