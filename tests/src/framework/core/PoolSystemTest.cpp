/*
 * Checks a pool that hands out copies of a source object and takes them back, keyed by the
 * source's instance id. A request to an empty pool makes five copies, hands one out and parks the
 * other four inactive. Returning parks a copy again, clearing forgets the parked copies without
 * destroying them, and releasing destroys them and drops the pool's entry.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/core/PoolSystem.h"

using namespace strikeline;

namespace {
class PoolTest : public ::testing::Test {
 protected:
  // rt is declared before source and is therefore constructed first, so a runtime exists when the
  // object is created.
  PoolTest() : source(GameObject::Create("Coin")) {}
  Runtime rt;
  GameObject* source;
  std::vector<GameObject*> Parked() {
    std::vector<GameObject*> out;
    // Indexing the map adds an empty entry when the id has none, so this helper cannot be used to
    // test whether a pool exists. The last test uses count() for that.
    for (auto& r : PoolSystem::Ins()->pools[source->GetInstanceID()]) out.push_back(r.get());
    return out;
  }
};
}  // namespace

TEST_F(PoolTest, FirstRequestFillsThePoolUnderNamedContainers) {
  GameObject* got = PoolSystem::RequireObject(source, true);
  ASSERT_NE(got, nullptr);
  EXPECT_TRUE(got->activeSelf());
  EXPECT_EQ(Parked().size(), 4u);
  for (GameObject* g : Parked()) EXPECT_FALSE(g->activeSelf());
  Transform* container = got->transform().parent();
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(container->gameObject().name(), "Coins");
  EXPECT_EQ(container->parent()->gameObject().name(), "Pools");
  // The copy handed out stays under the container with the four parked ones, hence five children.
  EXPECT_EQ(container->childCount(), 5);
}

TEST_F(PoolTest, ReturningTheSameCopyTwiceParksItOnce) {
  GameObject* got = PoolSystem::RequireObject(source, true);
  PoolSystem::ReturnObject(source, got);
  PoolSystem::ReturnObject(source, got);
  // Four were parked after the request, and the first return makes five. The second must not make
  // six, or one copy could be handed to two callers.
  EXPECT_EQ(Parked().size(), 5u);
  EXPECT_FALSE(got->activeSelf());
}

TEST_F(PoolTest, ReturnWithoutAPoolOnlyLogs) {
  GameObject* stray = GameObject::Create("Stray");
  LogCapture capture;
  PoolSystem::ReturnObject(source, stray);
  EXPECT_TRUE(capture.Contains("Object with Id: " + std::to_string(source->GetInstanceID()) + " does not have pool"));
  EXPECT_TRUE(stray->activeSelf());
  EXPECT_EQ(stray->transform().parent(), nullptr);
}

TEST_F(PoolTest, ClearKeepsCopiesReleaseDestroysThem) {
  PoolSystem::RequireObject(source, false);
  const auto before = Parked();
  // Refs are taken because they turn false when an object is destroyed, which plain pointers would
  // not reveal.
  std::vector<Ref<GameObject>> parked(before.begin(), before.end());
  PoolSystem::ClearPool(source);
  EXPECT_TRUE(Parked().empty());
  PoolSystem::RequireObject(source, false);
  EXPECT_EQ(Parked().size(), 4u) << "an emptied pool makes 5 new copies";
  for (auto& r : parked) EXPECT_TRUE(r);
  const auto after = Parked();
  std::vector<Ref<GameObject>> fresh(after.begin(), after.end());
  PoolSystem::ReleasePool(source);
  // Destroyed objects go away as the frame runs, so the Refs are tested after one step.
  rt.StepFrames(1);
  for (auto& r : fresh) EXPECT_FALSE(r);
  EXPECT_EQ(PoolSystem::Ins()->pools.count(source->GetInstanceID()), 0u);
}
