/*
 * Runs one asynchronous scene load frame by frame and checks its progress, the order of its events
 * and which objects outlive the switch. The Runtime sits in an inner scope so that it ends before
 * the global asset folder is put back.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/SceneManager.h"
#include "engine/core/Objects.h"
#include "engine/core/Paths.h"
#include "support/TempDir.h"

using namespace strikeline;

TEST(SceneManagerTest, AsyncLoadReportsProgressThenSwitchesKeepingPersistentObjects) {
  test::TempDir dir;
  std::filesystem::create_directories(dir.path() / "Scenes");
  std::ofstream(dir.path() / "Scenes" / "Next.json") << R"({"objects": [{"name": "Arrived"}]})";
  Paths::SetAssetDir(dir.path());
  {
    Runtime rt;
    // A Ref tests false once its object has been destroyed, so both objects can be checked after
    // the switch, which a raw pointer would not allow.
    Ref<GameObject> stays(GameObject::Create("Boot"));
    DontDestroyOnLoad(*stays);
    Ref<GameObject> goes(GameObject::Create("Old"));
    std::vector<std::string> events;
    SceneManager::activeSceneChanged() += [&](Scene&, Scene& next) { events.push_back("active:" + next.name()); };
    SceneManager::sceneLoaded() += [&](Scene& s, LoadSceneMode) { events.push_back("loaded:" + s.name()); };
    auto op = SceneManager::LoadSceneAsync("Next");
    op->completed += [&](AsyncOperation&) { events.push_back("done"); };
    std::vector<float> progress;
    while (!op->isDone()) {
      rt.StepFrames(1);
      progress.push_back(op->progress());
    }
    // One value for each frame: the load takes four, and isDone turns true in the same frame that
    // progress reaches 1.
    const std::vector<float> expected{0.3f, 0.6f, 0.9f, 1.0f};
    ASSERT_EQ(progress.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(progress[i], expected[i], 1e-6) << i;
    EXPECT_EQ(events, (std::vector<std::string>{"active:Next", "loaded:Next", "done"}));
    EXPECT_TRUE(stays);
    EXPECT_FALSE(goes);
    EXPECT_EQ(rt.ActiveScene().GetRootGameObjects().front()->name(), "Arrived");
  }
  Paths::SetAssetDir(STRIKELINE_DEFAULT_ASSET_DIR);
}
