/*
 * Runs asynchronous scene loads frame by frame against a small scene file in a temporary asset
 * folder. The tests start a load, step the runtime until the operation is done, and check its
 * progress, the order of the events and the time taken. Nothing advances between steps, so the
 * loops depend on Step to finish. The asset folder is set before each runtime is made and put back
 * after it is gone.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/SceneManager.h"
#include "engine/core/Objects.h"
#include "engine/core/Paths.h"
#include "engine/core/Time.h"
#include "engine/util/TempFolder.h"

using namespace strikeline;

TEST(SceneManagerTest, AsyncLoadReportsProgressThenSwitchesKeepingPersistentObjects) {
  TempFolder dir;
  std::filesystem::create_directories(dir.path() / "Scenes");
  std::ofstream(dir.path() / "Scenes" / "Next.json") << R"({"objects": [{"name": "Arrived"}]})";
  Paths::SetAssetDir(dir.path());
  {
    Runtime rt;
    // Handles are used instead of plain pointers because "Old" is destroyed by the switch, and a
    // handle can still be tested afterwards.
    Ref<GameObject> stays(GameObject::Create("Boot"));
    DontDestroyOnLoad(*stays);
    Ref<GameObject> goes(GameObject::Create("Old"));
    std::vector<std::string> events;
    SceneManager::activeSceneChanged() += [&](Scene&, Scene& next) { events.push_back("active:" + next.name()); };
    SceneManager::sceneLoaded() += [&](Scene& s, LoadSceneMode) { events.push_back("loaded:" + s.name()); };
    auto op = SceneManager::LoadSceneAsync("Next");
    op->completed += [&](AsyncOperation&) { events.push_back("done"); };
    std::vector<float> progress;
    // The condition is checked before the step, so the progress of the finishing step is recorded
    // too. With steps of 0.25 s the first gives 0.9 * 0.25 / 0.75 = 0.3.
    while (!op->isDone()) {
      rt.Step(0.25f);
      progress.push_back(op->progress());
    }
    const std::vector<float> expected{0.3f, 0.6f, 1.0f};  // 0.9 over 0.75 s, then the switch
    ASSERT_EQ(progress.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(progress[i], expected[i], 1e-6) << i;
    EXPECT_EQ(events, (std::vector<std::string>{"active:Next", "loaded:Next", "done"}));
    EXPECT_TRUE(stays);
    EXPECT_FALSE(goes);
    EXPECT_EQ(rt.activeScene().GetRootGameObjects().front()->name(), "Arrived");
  }
  Paths::SetAssetDir(STRIKELINE_DEFAULT_ASSET_DIR);
}

// A load lasts the same real time at any frame rate, so its bar moves as long at 15 frames a second as at 60.
TEST(SceneManagerTest, AsyncLoadTakesTheSameTimeAtEveryFrameRate) {
  TempFolder dir;
  std::filesystem::create_directories(dir.path() / "Scenes");
  std::ofstream(dir.path() / "Scenes" / "Next.json") << R"({"objects": []})";
  Paths::SetAssetDir(dir.path());
  for (const float frame : {1.0f / 60, 1.0f / 15}) {
    // A new runtime for each frame length starts the clock again from zero, which the time check
    // after the loop relies on.
    Runtime rt;
    auto op = SceneManager::LoadSceneAsync("Next");
    double lastProgress = 0;
    while (!op->isDone()) {
      rt.Step(frame);
      if (!op->isDone()) {
        EXPECT_GT(op->progress(), lastProgress);
      }
      lastProgress = op->progress();
    }
    // A load can only end on a frame boundary, so it may overrun by up to one frame. At 15 frames
    // a second, 0.75 s is 11.25 frames, and the load ends on the twelfth, at 0.8 s.
    EXPECT_NEAR(Time::unscaledTime(), SceneManager::kLoadSeconds, frame + 1e-6) << frame;
  }
  Paths::SetAssetDir(STRIKELINE_DEFAULT_ASSET_DIR);
}
