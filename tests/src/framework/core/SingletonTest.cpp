/*
 * Checks lazily found or created singletons, whose state is tied to the lifetime of a Runtime.
 * Ins() adopts an instance already in the scene or makes one, calls Init once if the class has it,
 * and moves the object where scene changes do not reach it. Two instances in the scene, or a
 * destroyed one, lead to a logged message instead of another instance. The asset-based variant
 * throws when its asset is missing.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/core/SingletonMono.h"
#include "framework/core/SingletonScriptObject.h"

using namespace strikeline;

namespace {
class Manager : public SingletonMono<Manager> {
  STRIKELINE_TYPE(Manager)
 public:
  int inits = 0;
  bool awakeBeforeInit = false;
  bool awoken = false;
  void Awake() override { awoken = true; }
  void Init() {
    // Copies the flag at the moment Init runs, so the test can tell that Awake came first.
    awakeBeforeInit = awoken;
    ++inits;
  }
};
// Has no Init, which shows that the hook is optional.
class Plain : public SingletonMono<Plain> {
  STRIKELINE_TYPE(Plain)
};
}  // namespace

TEST(SingletonMonoTest, CreatesOnDemandOnceAndKeepsItAcrossSceneChanges) {
  Runtime rt;
  Manager* m = Manager::Ins();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->gameObject().name(), "(singleton) Manager");
  EXPECT_EQ(m->inits, 1);
  EXPECT_TRUE(m->awakeBeforeInit);
  rt.ReplaceActiveScene("Next", {});
  EXPECT_EQ(Manager::Ins(), m);
  EXPECT_EQ(m->inits, 1);
  EXPECT_NE(Plain::Ins(), nullptr) << "a class without Init works too";
}

TEST(SingletonMonoTest, AdoptsTheOneInTheSceneAndInitsItOnce) {
  Runtime rt;
  auto* placed = GameObject::Create("Placed")->AddComponent<Manager>();
  EXPECT_EQ(Manager::Ins(), placed);
  EXPECT_EQ(Manager::Ins(), placed);
  EXPECT_EQ(placed->inits, 1);
  // Adopting also moves the placed object into the persistent scene, so it survives a change of
  // the scene it came from.
  EXPECT_EQ(placed->gameObject().scene(), &rt.PersistentScene());
}

TEST(SingletonMonoTest, TwoInTheSceneIsAnErrorWithoutInit) {
  Runtime rt;
  auto* a = GameObject::Create("A")->AddComponent<Manager>();
  auto* b = GameObject::Create("B")->AddComponent<Manager>();
  LogCapture capture;
  Manager* got = Manager::Ins();
  // Either instance may be returned, but the choice must then stay the same, as the repeated call
  // below checks.
  EXPECT_TRUE(got == a || got == b);
  EXPECT_EQ(capture.Count(LogLevel::Error), 1);
  EXPECT_TRUE(capture.Contains(
      "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the scene "
      "might fix it."));
  EXPECT_EQ(a->inits + b->inits, 0);
  EXPECT_EQ(Manager::Ins(), got);
  EXPECT_EQ(capture.Count(LogLevel::Error), 1) << "later calls do not count again";
}

TEST(SingletonMonoTest, AfterDestructionItIsNeverRemade) {
  Runtime rt;
  Manager* m = Manager::Ins();
  Destroy(&m->gameObject());
  // The destruction takes effect during this frame. Before it, Ins() could still find the
  // instance.
  rt.StepFrames(1);
  LogCapture capture;
  EXPECT_EQ(Manager::Ins(), nullptr);
  EXPECT_TRUE(capture.Contains(
      "[Singleton] Instance 'Manager' already destroyed on application quit. Won't create again - returning null.",
      LogLevel::Warning));
  EXPECT_TRUE(FindObjectsOfType<Manager>().empty());
}

TEST(SingletonMonoTest, ANewRunStartsClean) {
  {
    Runtime rt;
    Destroy(&Manager::Ins()->gameObject());
    rt.StepFrames(1);
  }
  Runtime next;
  EXPECT_NE(Manager::Ins(), nullptr);
}

namespace {
class MissingSetting : public SingletonScriptObject<MissingSetting> {
  STRIKELINE_TYPE(MissingSetting)
};
}  // namespace

TEST(SingletonScriptObjectTest, AMissingAssetThrowsAndIsNotCached) {
  Runtime rt;
  RegisterType<MissingSetting>();
  EXPECT_THROW(MissingSetting::Ins(), AssetError);
  // The second throw shows that the failed lookup left nothing behind, neither a null nor a
  // half-made instance, for later calls to return.
  EXPECT_THROW(MissingSetting::Ins(), AssetError);
}
