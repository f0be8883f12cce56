// A body of parts: each part follows its bone, shows its region of the skin
// and takes the skin that the renderer's material carries.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/util/TempFolder.h"

using namespace strikeline;

namespace {
// Loads figures from JSON that the tests write into a temporary asset folder. dir is declared
// before rt, so the Runtime is destroyed first, while the folder still exists.
class SkinnedMeshRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The component types must be registered before a file that names SkinnedMeshRenderer is
    // loaded.
    RegisterEngineTypes();
    Paths::SetAssetDir(dir.path());
  }
  void TearDown() override { Paths::SetAssetDir(STRIKELINE_DEFAULT_ASSET_DIR); }
  // The stream is a temporary, so the file is flushed and closed before Write returns and can be
  // loaded at once.
  void Write(const std::string& path, const std::string& text) { std::ofstream(dir.path() / (path + ".json")) << text; }
  TempFolder dir;
  Runtime rt;
};

// Three kinds of part: one on a real bone with a named region, one whose bone does not exist with
// a region given by its edges, and one without bone or region that has its own colour and texture.
constexpr const char* kFigure = R"({"name": "Figure", "components": [
  {"type": "SkinnedMeshRenderer", "material": {"texture": "Skins/Test", "color": "#808080"}, "parts": [
    {"bone": "Arm", "mesh": "Capsule", "radius": 0.05, "height": 0.3, "center": [0, -0.15, 0], "uv": "arm"},
    {"bone": "Nowhere", "mesh": "Sphere", "radius": 0.1, "uv": [0.25, 0.5, 0.75, 1]},
    {"mesh": "Sphere", "radius": 0.02, "color": "#000000", "texture": "white"}]}],
  "children": [{"name": "Body", "children": [{"name": "Arm", "position": [0.2, 1, 0]}]}]})";
}  // namespace

TEST_F(SkinnedMeshRendererTest, PartsFollowTheirBonesAndWearTheSkin) {
  Write("Figure", kFigure);
  auto* tmpl = Resources::Load<GameObject>("Figure");
  ASSERT_NE(tmpl, nullptr);
  GameObject* figure = Instantiate(*tmpl);
  auto* r = figure->GetComponent<SkinnedMeshRenderer>();
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(r->parts.size(), 3u);

  std::vector<MeshPiece> pieces;
  r->CollectPieces(pieces);
  ASSERT_EQ(pieces.size(), 3u);
  // Where the model matrix puts the mesh's own origin, which is the place of the part in the
  // world.
  auto origin = [](const MeshPiece& p) { return Vector3(p.model * glm::vec4(0, 0, 0, 1)); };
  // The bone is at y = 1 and the part's centre is 0.15 below it.
  EXPECT_NEAR(origin(pieces[0]).y, 0.85f, 1e-4f) << "on the arm bone, moved by its centre";
  EXPECT_NEAR(origin(pieces[1]).y, 0, 1e-4f) << "a missing bone leaves the part on the renderer";

  // Turning the bone swings the part round it.
  Transform* arm = figure->transform().Find("Body/Arm");
  ASSERT_NE(arm, nullptr);
  // A quarter turn about z lays the offset of 0.15 along x: y goes back to the bone's 1, and x
  // ends 0.15 away from 0.2. The check takes the absolute value, so it accepts either side.
  arm->SetLocalRotation(Quat::Euler(0, 0, 90));
  pieces.clear();
  r->CollectPieces(pieces);
  EXPECT_NEAR(origin(pieces[0]).y, 1, 1e-4f);
  EXPECT_NEAR(std::abs(origin(pieces[0]).x - 0.2f), 0.15f, 1e-4f);

  // Skin parts share the renderer's texture and colour; the eye has its own.
  EXPECT_EQ(pieces[0].material->mainTexture(), "Skins/Test");
  EXPECT_FLOAT_EQ(pieces[0].material->color().r, r->material.color().r);
  EXPECT_EQ(pieces[2].material->mainTexture(), "white");
  EXPECT_FLOAT_EQ(pieces[2].material->color().r, 0);
  // Only the renderer's material is changed. Part 1 names no texture of its own, so it has to
  // follow.
  r->material.SetTexture(Material::kDiffuse, "Skins/Other");
  pieces.clear();
  r->CollectPieces(pieces);
  EXPECT_EQ(pieces[1].material->mainTexture(), "Skins/Other") << "a new skin reaches every part";

  // Each part's uvs lie in its region (image top-left origin, textures bottom-up).
  UvRegion armRegion;
  ASSERT_TRUE(FigureAtlas::Find("arm", armRegion));
  for (const Vector2& uv : pieces[0].mesh->uv) {
    EXPECT_GE(uv.x, armRegion.left - 1e-5f);
    EXPECT_LE(uv.x, armRegion.right + 1e-5f);
    EXPECT_GE(1 - uv.y, armRegion.top - 1e-5f);
    EXPECT_LE(1 - uv.y, armRegion.bottom + 1e-5f);
  }
  // The front of a turned shape faces +z at the middle of its region.
  const Mesh& ball = *pieces[1].mesh;
  // The limit of 0.999 picks vertices that face almost straight along +z. Their u must be near
  // 0.5, halfway between the region's edges 0.25 and 0.75.
  for (size_t i = 0; i < ball.vertexCount(); ++i)
    if (ball.normals[i].z > 0.999f) {
      EXPECT_NEAR(ball.uv[i].x, 0.5f, 0.02f);
    }

  // The lower end comes from the sphere of radius 0.1 at the origin, the upper one from the arm
  // capsule, which now lies on its side at y = 1 with radius 0.05.
  const MeshBounds b = r->WorldBounds();
  EXPECT_NEAR(b.min.y, -0.1f, 1e-3f);
  EXPECT_NEAR(b.max.y, 1.05f, 1e-3f);
}

TEST_F(SkinnedMeshRendererTest, BadRegionsNameFileAndField) {
  Write("Unknown", R"({"name": "F", "components": [{"type": "SkinnedMeshRenderer", "parts": [{"uv": "tail"}]}]})");
  Write("Outside",
        R"({"name": "F", "components": [{"type": "SkinnedMeshRenderer", "parts": [{"uv": [0, 0, 2, 1]}]}]})");
  struct Case {
    const char* path;
    const char* line;
  } cases[] = {
      {"Unknown",
       "Unknown.json: /components/0/parts/0/uv: unknown skin region \"tail\" (one of head, torso, arm, hand, foot, "
       "leg, pelvis)"},
      {"Outside", "Outside.json: /components/0/parts/0/uv: skin region edges lie in 0..1"},
  };
  for (auto c : cases) {
    // A new capture for each case, so that the count of one line covers this load alone.
    LogCapture capture;
    // One bad field makes the whole load return null, and the log line gives the file, the path to
    // the field and the reason.
    EXPECT_EQ(Resources::Load(c.path), nullptr) << c.path;
    ASSERT_EQ(capture.lines().size(), 1u) << c.path;
    EXPECT_EQ(capture.lines()[0].text, c.line);
  }
}
