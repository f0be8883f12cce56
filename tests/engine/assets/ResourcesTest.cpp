/*
 * Checks how JSON files become engine objects: templates, configuration assets, scenes and handles
 * that load late. The tests write their files into a temporary asset folder, load them through
 * Resources, and compare either the built objects or the captured log lines. The fixture registers
 * the reflected types before a test body runs, because the files name them by string. The asset
 * folder setting outlives a test, so the fixture also puts the default back.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/AssetRef.h"
#include "engine/assets/AssetRefCodec.h"
#include "engine/assets/Resources.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Paths.h"
#include "engine/util/TempFolder.h"

using namespace strikeline;

namespace {
// Its three fields give the loader a number, an object reference and a list to read, so a bad file
// can go wrong in each of these ways.
class Marker : public Behaviour {
  STRIKELINE_TYPE(Marker)
 public:
  float weight = 1;
  Ref<GameObject> buddy;
  std::vector<int> numbers;
  static void Reflect(TypeBuilder<Marker>& t) {
    t.Field("weight", &Marker::weight).Field("buddy", &Marker::buddy).Field("numbers", &Marker::numbers);
  }
};
struct Tuning : ScriptableObject {
  STRIKELINE_TYPE(Tuning)
 public:
  int turns = 4;
  Ref<GameObject> prefab;
  static void Reflect(TypeBuilder<Tuning>& t) { t.Field("turns", &Tuning::turns).Field("prefab", &Tuning::prefab); }
};

// A file that leaves out "entries" is refused instead of loading with an empty list.
struct Roster : ScriptableObject {
  STRIKELINE_TYPE(Roster)
 public:
  std::vector<int> entries;
  static void Reflect(TypeBuilder<Roster>& t) { t.Field("entries", &Roster::entries); }
  // The name must match the one given in Reflect, as the error points to it as a field path:
  // "/entries".
  std::vector<const char*> RequiredFields() const override { return {"entries"}; }
};

// Unlike the Ref in Tuning, this AssetRef stays unloaded until it is read.
struct LazyTuning : ScriptableObject {
  STRIKELINE_TYPE(LazyTuning)
 public:
  AssetRef<GameObject> map;
  static void Reflect(TypeBuilder<LazyTuning>& t) { t.Field("map", &LazyTuning::map); }
};

// The runtime is declared after the folder and so is destroyed before it. TearDown runs ahead of
// both, while the folder still exists.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterType<Marker>();
    RegisterType<Tuning>();
    RegisterType<LazyTuning>();
    RegisterType<Roster>();
    Paths::SetAssetDir(dir.path());
  }
  void TearDown() override { Paths::SetAssetDir(STRIKELINE_DEFAULT_ASSET_DIR); }
  // Takes a path without its extension and creates the folders above it. The stream is a
  // temporary, so the text is flushed and the file closed when the statement ends, and a load
  // straight after sees it whole. Writing a path again replaces its content.
  void Write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((dir.path() / path).parent_path());
    std::ofstream(dir.path() / (path + ".json")) << text;
  }
  TempFolder dir;
  Runtime rt;
};
}  // namespace

TEST_F(ResourcesTest, LoadsTemplatesWithNestedTemplatesAndLocalReferences) {
  Write("Pin", R"({"name": "Pin", "components": [{"type": "Marker", "weight": 2}]})");
  // The reference path starts below the template's root, so it says "Pins/B" and not
  // "Lane/Pins/B". B is only built later, among the children, so the reference cannot be settled
  // while the Marker is being read.
  Write("Lane", R"({"name": "Lane", "components": [{"type": "Marker", "buddy": {"ref": "Pins/B"}}],
                    "children": [{"name": "Pins", "children": [
                      {"template": "Pin", "name": "A", "position": [1, 0, 0]},
                      {"template": "Pin", "name": "B", "position": [2, 0, 0]}]}]})");
  auto* lane = Resources::Load<GameObject>("Lane");
  ASSERT_NE(lane, nullptr);
  EXPECT_TRUE(lane->isAsset());
  GameObject* copy = Instantiate(*lane);
  // B is looked up in the copy, not in the template: the next check fails if the copied buddy
  // still points into the template.
  auto* b = &copy->transform().Find("Pins/B")->gameObject();
  EXPECT_EQ(copy->GetComponent<Marker>()->buddy.get(), b);
  // The weight comes from Pin's own file; the entry in Lane changes just the name and position.
  EXPECT_FLOAT_EQ(b->GetComponent<Marker>()->weight, 2);
  // The search includes the object it starts from: Lane's own Marker plus those of A and B make
  // three.
  EXPECT_EQ(copy->GetComponentsInChildren<Marker>().size(), 3u);
  EXPECT_EQ(Resources::Load<GameObject>("Lane"), lane) << "cached for the run";
}

TEST_F(ResourcesTest, ConfigurationAssetsReferToTemplates) {
  Write("Pin", R"({"name": "Pin", "components": [{"type": "Marker"}]})");
  Write("Tuning", R"({"type": "Tuning", "turns": 2, "prefab": "Pin"})");
  auto* t = Resources::Load<Tuning>("Tuning");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->turns, 2);
  EXPECT_EQ(t->prefab->name(), "Pin");
}

TEST_F(ResourcesTest, BadAssetsGiveOneErrorLineNamingFileAndField) {
  Write("Pin", R"({"name": "Pin", "components": [{"type": "Marker", "weight": "heavy"}]})");
  Write("Typo", R"({"name": "T", "components": [{"type": "Marker", "wieght": 1}]})");
  Write("Unknown", R"({"name": "U", "components": [{"type": "Nope"}]})");
  Write("Broken", R"({"name": )");
  // The syntax is valid, but 1e400 is beyond the range of a double, so it is reported as a parse
  // failure and not as a field error.
  Write("Huge", R"({"name": "H", "components": [{"type": "Marker", "weight": 1e400}]})");
  Write("BadList", R"({"name": "L", "components": [{"type": "Marker", "numbers": [1, 2.5]}]})");
  // Loop closes its cycle in its own file. Ring goes through Round, which asks for Ring again, so
  // that error names Round.json although Ring was the asset requested.
  Write("Loop", R"({"name": "L", "children": [{"name": "Pins"}, {"template": "Loop"}]})");
  Write("Ring", R"({"name": "R", "children": [{"template": "Round"}]})");
  Write("Round", R"({"name": "R", "children": [{"template": "Ring"}]})");
  Write("NoRoster", R"({"type": "Roster"})");
  struct Case {
    const char* path;
    const char* line;
  } cases[] = {
      {"Pin", "Pin.json: /components/0/weight: expected a number"},
      {"Typo", "Typo.json: /components/0/wieght: unknown field of Marker"},
      {"Unknown", "Unknown.json: /components/0: unknown component type 'Nope'"},
      {"Missing", "Missing.json: /: missing: no such asset file"},
      {"BadList", "BadList.json: /components/0/numbers/1: expected a whole number"},
      {"Loop", "Loop.json: /children/1/template: 'Loop' is being built here: a template cannot contain itself"},
      {"Ring", "Round.json: /children/0/template: 'Ring' is being built here: a template cannot contain itself"},
      {"NoRoster", "NoRoster.json: /entries: missing; this file must give it"},
      {"../etc/passwd", "../etc/passwd.json: /: not a resource path inside the asset folder"},
  };
  for (auto c : cases) {
    // A fresh capture for each case keeps the count to the lines of one load. The size is asserted
    // before the first line is read, since indexing an empty list would be undefined.
    LogCapture capture;
    EXPECT_EQ(Resources::Load(c.path), nullptr) << c.path;
    ASSERT_EQ(capture.lines().size(), 1u) << c.path;
    EXPECT_EQ(capture.lines()[0].text, c.line);
  }
  for (const char* broken : {"Broken", "Huge"}) {
    LogCapture capture;
    EXPECT_EQ(Resources::Load(broken), nullptr);
    ASSERT_EQ(capture.lines().size(), 1u);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // The rest of the line may carry details of the parse error and is left open.
    EXPECT_EQ(capture.lines()[0].text.rfind(std::string(broken) + ".json: /: not valid JSON", 0), 0u);
  }
}

TEST_F(ResourcesTest, ScenesResolveReferencesAcrossRootObjects) {
  // Holder refers to an object that comes after it in the file, so references have to wait until
  // all the roots are built. In a scene the path begins with the name of a root object.
  Write("Scenes/Test", R"({"objects": [
      {"name": "Holder", "components": [{"type": "Marker", "buddy": {"ref": "Other/Leaf"}}]},
      {"name": "Other", "children": [{"name": "Leaf"}]}]})");
  // The bare name "Test" is looked up as Scenes/Test.json.
  ASSERT_TRUE(Resources::LoadSceneInto("Test"));
  auto roots = rt.activeScene().GetRootGameObjects();
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[0]->GetComponent<Marker>()->buddy.get(), &roots[1]->transform().GetChild(0)->gameObject());
  EXPECT_FALSE(roots[0]->isAsset());
}

TEST_F(ResourcesTest, AnAssetHandleLoadsOnItsFirstReadAndNamesWhatFails) {
  Write("Map", R"({"name": "Map", "components": [{"type": "Marker", "weight": 2}]})");
  Write("Lazy", R"({"type": "LazyTuning", "map": "Map"})");
  auto* t = Resources::Load<LazyTuning>("Lazy");
  ASSERT_NE(t, nullptr);
  EXPECT_FALSE(t->map.loaded());
  // The file changes after Lazy has loaded but before the handle is read. Getting weight 3 and not
  // 2 shows that the content was not taken early.
  Write("Map", R"({"name": "Map", "components": [{"type": "Marker", "weight": 3}]})");
  // Testing the handle as a condition is itself a read, and triggers the load.
  ASSERT_TRUE(t->map);
  EXPECT_FLOAT_EQ(t->map->GetComponent<Marker>()->weight, 3) << "the file is read when the handle is";
  EXPECT_EQ(t->map.get(), Resources::Load<GameObject>("Map")) << "through the run's cache";
  const AssetRef<GameObject> copy = t->map;
  EXPECT_EQ(copy.get(), t->map.get());

  {
    // The target's existence is checked together with the holder, though its content is not read
    // until later. The error therefore names Nowhere.json, and the holder fails to load.
    Write("NoMap", R"({"type": "LazyTuning", "map": "Nowhere"})");
    LogCapture capture;
    EXPECT_EQ(Resources::Load("NoMap"), nullptr) << "a missing file is refused with the asset";
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].text, "Nowhere.json: /: missing: no such asset file");
  }
  // Both targets exist, so their holders load and the failure shows on the first read. A target
  // that cannot be parsed is reported under its own file; one of the wrong kind is reported under
  // the holder's file and field.
  struct Case {
    const char* target;
    const char* body;
    const char* line;
  } cases[] = {
      {"BrokenMap", R"({"name": )", "BrokenMap.json: /: not valid JSON"},
      {"NotAMap", R"({"type": "Tuning"})", "LateNotAMap.json: /map: the referenced object has no GameObject"},
  };
  for (auto c : cases) {
    Write(c.target, c.body);
    const std::string holder = std::string("Late") + c.target;
    // The raw string ends with an open quote, which the last piece closes: for BrokenMap the text
    // is {"type": "LazyTuning", "map": "BrokenMap"}.
    Write(holder, std::string(R"({"type": "LazyTuning", "map": ")") + c.target + "\"}");
    auto* late = Resources::Load<LazyTuning>(holder);
    ASSERT_NE(late, nullptr) << c.target;
    // Capturing starts after the holder has loaded, so the single line expected below covers just
    // the two reads of the handle.
    LogCapture capture;
    EXPECT_FALSE(late->map) << c.target;
    EXPECT_EQ(late->map.get(), nullptr);
    ASSERT_EQ(capture.lines().size(), 1u) << "one line, and the path is not tried again";
    EXPECT_EQ(capture.lines()[0].text.rfind(c.line, 0), 0u) << capture.lines()[0].text;
  }
}
