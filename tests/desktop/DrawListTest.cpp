/*
 * Checks how scene renderers become lists for drawing: which are visible, in what order they come
 * and where their contact shadows fall. The fixture tests build small scenes and pass them with a
 * fixed camera to BuildDrawList, while the last test gives plain bounds straight to
 * FindContactShadow. Results are matched by object name, so the helper asks for one.
 */
#include <gtest/gtest.h>

#include "app/desktop/DrawList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

using namespace strikeline;
using namespace strikeline::desktop;

namespace {
class DrawListTest : public ::testing::Test {
 protected:
  MeshRenderer* Add(const char* name, MeshShape shape, Vector3 at, bool transparent = false) {
    GameObject* g = GameObject::Create(name);
    g->transform().SetPosition(at);
    auto* r = g->AddComponent<MeshRenderer>();
    r->mesh = shape;
    r->material.transparent = transparent;
    return r;
  }
  ViewProjection View() {
    GameObject* g = GameObject::Create("Cam");
    // The camera stands at z = -2 and looks towards +z, so an object at z = -10 is behind it and a
    // larger z means farther away.
    g->transform().SetPosition({0, 1, -2});
    g->transform().LookAt({0, 0, 10});
    return ViewProjection::For(*g->AddComponent<Camera>(), 540, 960);
  }
  static std::vector<std::string> Names(const std::vector<DrawItem>& items) {
    std::vector<std::string> out;
    for (const auto& i : items) out.push_back(i.renderer->gameObject().name());
    return out;
  }
  // The test framework builds a new fixture for each test, so no scene object carries over into
  // the next one.
  Runtime rt;
};
}  // namespace

TEST_F(DrawListTest, TransparentSurfacesComeFarthestFirstAndHiddenOnesAreLeftOut) {
  // Added at z = 3, 12 and 6, so neither the order of creation nor its reverse gives the expected
  // 12, 6, 3.
  Add("near glass", MeshShape::Sphere, {0, 0, 3}, true);
  Add("far glass", MeshShape::Sphere, {0, 0, 12}, true);
  Add("mid glass", MeshShape::Sphere, {0.5f, 0, 6}, true);
  Add("solid", MeshShape::Box, {0, 0, 5});
  Add("behind", MeshShape::Box, {0, 0, -10});
  Add("disabled", MeshShape::Box, {0, 0, 5})->SetEnabled(false);
  Add("inactive", MeshShape::Box, {0, 0, 5})->gameObject().SetActive(false);
  const DrawList list = BuildDrawList(FindObjectsOfType<MeshRenderer>(), View());
  EXPECT_EQ(Names(list.transparent), (std::vector<std::string>{"far glass", "mid glass", "near glass"}));
  EXPECT_EQ(Names(list.opaque), (std::vector<std::string>{"solid"}));
}

TEST_F(DrawListTest, ObjectsThatCastGetAShadowOnTheFloorUnderThem) {
  MeshRenderer* lane = Add("lane", MeshShape::Box, {0, -0.05f, 5});
  // With its centre at y = -0.05 and a height of 0.1, the box has its top at y = 0. It spans x
  // from -0.6 to 0.6, which leaves nothing under the sphere at x = 5.
  lane->size = {1.2f, 0.1f, 20};
  lane->castsShadow = false;
  Add("pin", MeshShape::Pin, {0.2f, 0, 8});
  Add("off the lane", MeshShape::Sphere, {5, 0.5f, 8});
  MeshRenderer* ghost = Add("no shadow", MeshShape::Sphere, {0, 0.5f, 4});
  ghost->castsShadow = false;
  const DrawList list = BuildDrawList(FindObjectsOfType<MeshRenderer>(), View());
  ASSERT_EQ(list.shadows.size(), 1u);
  EXPECT_NEAR(list.shadows[0].center.x, 0.2f, 1e-4f);
  EXPECT_NEAR(list.shadows[0].center.y, 0, 1e-4f) << "on the lane's top";
  EXPECT_NEAR(list.shadows[0].center.z, 8, 1e-4f);
}

TEST(ContactShadow, PicksTheHighestSurfaceBelowAndFadesWithHeight) {
  const MeshBounds floor{{-10, -1, -10}, {10, 0, 10}};
  const MeshBounds table{{-1, 0, -1}, {1, 0.8f, 1}};
  const MeshBounds ceiling{{-10, 3, -10}, {10, 3.1f, 10}};
  auto casterAt = [](float bottom) { return MeshBounds{{-0.1f, bottom, -0.1f}, {0.1f, bottom + 0.2f, 0.1f}}; };
  ContactShadow s;
  // A surface exactly at the caster's bottom counts: the table top at 0.8 wins over the floor at
  // 0.
  ASSERT_TRUE(FindContactShadow(casterAt(0.8f), {floor, table, ceiling}, s));
  EXPECT_FLOAT_EQ(s.center.y, 0.8f);
  ASSERT_TRUE(FindContactShadow(casterAt(0.5f), {floor, table, ceiling}, s)) << "under the table top";
  EXPECT_FLOAT_EQ(s.center.y, 0);
  ContactShadow low, high;
  // The gaps above the table top are 0.1 and 1.0; the larger one must give a weaker and wider
  // shadow.
  ASSERT_TRUE(FindContactShadow(casterAt(0.9f), {table}, low));
  ASSERT_TRUE(FindContactShadow(casterAt(1.8f), {table}, high));
  EXPECT_GT(low.strength, high.strength);
  EXPECT_GT(high.halfSize.x, low.halfSize.x);
  EXPECT_FALSE(FindContactShadow(casterAt(10), {table}, s)) << "too high to darken anything";
  EXPECT_FALSE(FindContactShadow(casterAt(0.5f), {}, s));
}
