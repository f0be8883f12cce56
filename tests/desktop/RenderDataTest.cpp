/*
 * Checks how mesh renderers and scene render settings are read from JSON, copied and kept per run.
 * The tests wrap one component's JSON in a small object template, build it through the resource
 * loader and look at the resulting fields or at the error thrown. Copies are made with
 * Instantiate, to see what they share with their source and what they own. The last test nests a
 * second runtime in the fixture's own to show that settings follow the current run.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Objects.h"
#include "engine/core/ReadContext.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sprite.h"

using namespace strikeline;

namespace {
class RenderDataTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterEngineTypes(); }
  // Puts the component in as the only entry of the list, which is why the expected error paths
  // start with /components/0. The file name passed along is the one the errors must report.
  GameObject* Build(const std::string& componentJson) {
    return Resources::BuildTemplate(
        nlohmann::json::parse(R"({"name": "Thing", "components": [)" + componentJson + "]}"), "Thing.json");
  }
  Runtime rt;
};
}  // namespace

TEST_F(RenderDataTest, MeshRendererReadsShapeSizeAndMaterialAndCopiesWithItsObject) {
  GameObject* t = Build(R"({"type": "MeshRenderer", "mesh": "Cylinder", "radius": 0.2, "height": 1.5,
      "castsShadow": false, "material": {"color": "#ff0000", "texture": "pin", "transparent": true,
      "emission": 0.5, "tiling": [2, 3], "colors": {"_Tint": [0, 0, 1]}}})");
  ASSERT_NE(t, nullptr);
  auto* r = t->GetComponent<MeshRenderer>();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->mesh, MeshShape::Cylinder);
  EXPECT_FLOAT_EQ(r->radius, 0.2f);
  EXPECT_FALSE(r->castsShadow);
  EXPECT_EQ(r->material.color(), (Color{1, 0, 0, 1}));
  EXPECT_EQ(r->material.GetTexture(Material::kDiffuse), "pin");
  // Three numbers are enough for a colour: alpha comes out as 1.
  EXPECT_EQ(r->material.GetColor(Material::kTint), (Color{0, 0, 1, 1}));
  EXPECT_TRUE(r->material.transparent);
  EXPECT_EQ(r->material.tiling, Vector2(2, 3));
  // The height is checked through the bounds: an upright cylinder 1.5 high spans 1.5 in y.
  EXPECT_NEAR(r->WorldBounds().size().y, 1.5f, 1e-4f);

  // A copy has its own material instance: re-skinning it leaves the template alone.
  auto* copy = Instantiate(*r);
  Sprite skin;
  skin.texture = "skin_blue";
  copy->material.SetTexture(Material::kDiffuse, &skin);
  EXPECT_EQ(copy->material.mainTexture(), "skin_blue");
  EXPECT_EQ(r->material.mainTexture(), "pin");
  EXPECT_EQ(copy->sharedMesh(), r->sharedMesh()) << "same shape and size share one mesh";
}

TEST_F(RenderDataTest, CodeMeshesAreSharedByCopies) {
  GameObject* g = GameObject::Create("Custom");
  auto* r = g->AddComponent<MeshRenderer>();
  auto mesh = std::make_shared<const Mesh>(MeshLibrary::Build({MeshShape::Sphere}));
  r->SetMesh(mesh);
  // Handing over a mesh from code switches the shape to Custom, a value that JSON may not name, as
  // the table of bad data below expects.
  EXPECT_EQ(r->mesh, MeshShape::Custom);
  EXPECT_EQ(Instantiate(*r)->sharedMesh(), mesh);
}

TEST_F(RenderDataTest, BadRenderDataNamesTheField) {
  struct Case {
    const char* json;
    const char* path;
  } cases[] = {
      {R"({"type": "MeshRenderer", "mesh": "Teapot"})", "/components/0/mesh"},
      {R"({"type": "MeshRenderer", "mesh": "Custom"})", "/components/0/mesh"},
      {R"({"type": "MeshRenderer", "material": {"colour": "#fff"}})", "/components/0/material/colour"},
      {R"({"type": "MeshRenderer", "material": {"emission": 2}})", "/components/0/material/emission"},
      {R"({"type": "MeshRenderer", "material": {"colors": {"_Tint": "blue"}}})", "/components/0/material/colors/_Tint"},
      {R"({"type": "MeshRenderer", "customMesh": null})", "/components/0/customMesh"},
      {R"({"type": "SceneRenderSettings", "settings": {"fogDensity": "thick"}})", "/components/0/settings/fogDensity"},
  };
  for (const Case& c : cases) {
    // Only AssetError is caught, so an exception of another type fails the test too.
    try {
      Build(c.json);
      ADD_FAILURE() << c.json << " was accepted";
    } catch (const AssetError& e) {
      EXPECT_EQ(e.file, "Thing.json");
      EXPECT_EQ(e.jsonPath, c.path) << e.what();
    }
  }
}

TEST_F(RenderDataTest, RenderSettingsBelongToTheRunAndScenesSetThem) {
  RenderSettings::SetFogDensity(0.5f);
  RenderSettings::skybox().SetColor(Material::kTint, {0, 0.3f, 0.6f, 1});
  EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.5f);
  {
    // While this inner runtime lives, the static settings calls read and write its values, not
    // those set above.
    Runtime next;  // a new run starts from the defaults
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), RenderSettingsData{}.fogDensity);
    EXPECT_EQ(RenderSettings::skybox().GetColor(Material::kTint), (Color{1, 1, 1, 1}));
    GameObject* scene = Build(R"({"type": "SceneRenderSettings", "settings": {"fogDensity": 0.03, "fog": false,
        "skybox": {"colors": {"_Tint": "#336699"}}}})");
    // The scene's settings are checked once an instance of the template exists.
    Instantiate(*scene);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.03f);
    EXPECT_FALSE(RenderSettings::fog());
    const Color tint = RenderSettings::skybox().GetColor(Material::kTint);
    // Hex 33 is 51, and 51 / 255 = 0.2; hex 99 is 153, which gives 0.6.
    EXPECT_NEAR(tint.r, 0.2f, 1e-6f);
    EXPECT_NEAR(tint.b, 0.6f, 1e-6f);
  }
  // The inner runtime is gone here, and the outer run's density is back, untouched by the 0.03 the
  // scene set.
  EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.5f);
}
