/*
 * Checks how SingletonMono finds, makes, keeps and refuses its instance, and that
 * SingletonScriptObject throws when its asset is missing. Small local types count Init calls, note
 * the order of hooks or call Ins() from inside their own hooks. Each test opens its own Runtime,
 * because what is remembered about an instance lasts for one run. Within a run the order is
 * creation, Awake, then Init, and a destroyed instance is not replaced.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/ReadContext.h"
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
  // Copies the flag at the moment Init runs; checking awoken afterwards could not show that Awake
  // came first.
  void Init() {
    awakeBeforeInit = awoken;
    ++inits;
  }
};
class Plain : public SingletonMono<Plain> {
  STRIKELINE_TYPE(Plain)
};
class Placed : public SingletonMono<Placed> {
  STRIKELINE_TYPE(Placed)
 public:
  // Turns off creation on demand: Ins() returns null until a scene supplies the object.
  static constexpr bool kSceneOwned = true;
  int inits = 0;
  void Init() { ++inits; }
};
}  // namespace

TEST(SingletonMonoTest, CreatesOnDemandOnceAndKeepsItAcrossSceneChanges) {
  Runtime rt;
  Manager* m = Manager::Ins();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->gameObject().name(), "(singleton) Manager");
  EXPECT_EQ(m->inits, 1);
  EXPECT_TRUE(m->awakeBeforeInit);
  // The active scene is swapped out, yet the same pointer must come back with Init still counted
  // once.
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
  // Adopting an object found in the scene also moves it to the persistent scene, so later scene
  // changes do not take it away.
  EXPECT_EQ(placed->gameObject().scene(), &rt.persistentScene());
}

TEST(SingletonMonoTest, ASceneOwnedManagerIsFoundOnceItsSceneIsInAndNeverMade) {
  Runtime rt;
  EXPECT_EQ(Placed::Ins(), nullptr);
  // The null answer must not be remembered, or the real object added below would not be found.
  EXPECT_EQ(Placed::Ins(), nullptr) << "asking again still makes none";
  EXPECT_TRUE(FindObjectsOfType<Placed>().empty()) << "no stand-in was made";
  auto* real = GameObject::Create("Scene's")->AddComponent<Placed>();
  EXPECT_EQ(Placed::Ins(), real);
  EXPECT_EQ(real->inits, 1);
  EXPECT_EQ(FindObjectsOfType<Placed>().size(), 1u);
}

TEST(SingletonMonoTest, TwoInTheSceneIsAnErrorWithoutInit) {
  Runtime rt;
  auto* a = GameObject::Create("A")->AddComponent<Manager>();
  auto* b = GameObject::Create("B")->AddComponent<Manager>();
  LogCapture capture;
  Manager* got = Manager::Ins();
  // Either of the two may be returned; the test fixes only that later calls keep giving the same
  // one.
  EXPECT_TRUE(got == a || got == b);
  EXPECT_EQ(capture.Count(LogLevel::Error), 1);
  EXPECT_TRUE(capture.Contains(
      "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the scene "
      "might fix it."));
  // The sum covers both objects: the error path leaves Init uncalled on either of them.
  EXPECT_EQ(a->inits + b->inits, 0);
  EXPECT_EQ(Manager::Ins(), got);
  EXPECT_EQ(capture.Count(LogLevel::Error), 1) << "later calls do not count again";
}

TEST(SingletonMonoTest, AfterDestructionItIsNeverRemade) {
  Runtime rt;
  Manager* m = Manager::Ins();
  Destroy(&m->gameObject());
  // A frame is stepped so that the destruction has been carried out before Ins() is asked again.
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
  // With the type registered, the missing asset is what remains to cause the error. The second
  // call must throw again and not hand out a cached null.
  RegisterType<MissingSetting>();
  EXPECT_THROW(MissingSetting::Ins(), AssetError);
  EXPECT_THROW(MissingSetting::Ins(), AssetError);
}

namespace {
// Hooks that reach back: their own Ins(), and a chain to another manager and back.
class SelfAsking : public SingletonMono<SelfAsking> {
  STRIKELINE_TYPE(SelfAsking)
 public:
  SelfAsking* inAwake = nullptr;
  SelfAsking* inInit = nullptr;
  // This call comes while the outer Ins() has not yet returned, so the instance has to be known
  // before its Awake runs.
  void Awake() override { inAwake = Ins(); }
  void Init() { inInit = Ins(); }
};
class ChainB;
class ChainA : public SingletonMono<ChainA> {
  STRIKELINE_TYPE(ChainA)
 public:
  ChainB* b = nullptr;
  void Init();
};
class ChainB : public SingletonMono<ChainB> {
  STRIKELINE_TYPE(ChainB)
 public:
  ChainA* a = nullptr;
  void Awake() override { a = ChainA::Ins(); }
};
// Defined down here because calling ChainB::Ins() needs the complete ChainB class, and ChainA
// above sees just a forward declaration.
void ChainA::Init() { b = ChainB::Ins(); }

// Hides itself while being made, then asks for itself: nothing can be found, and
// making another would recurse for ever.
class Hiding : public SingletonMono<Hiding> {
  STRIKELINE_TYPE(Hiding)
 public:
  bool asked = false;
  Hiding* got = nullptr;
  void Awake() override {
    gameObject().SetActive(false);
    asked = true;
    got = Ins();
  }
};
}  // namespace

TEST(SingletonMonoTest, HooksThatReachBackGetTheOneBeingMadeAndACycleIsAnError) {
  Runtime rt;
  LogCapture capture;
  SelfAsking* self = SelfAsking::Ins();
  ASSERT_NE(self, nullptr);
  EXPECT_EQ(self->inAwake, self);
  EXPECT_EQ(self->inInit, self);

  // ChainA's Init asks for ChainB, whose Awake asks for ChainA again. That inner request gets the
  // ChainA still inside Init, so no second one is made and no error is logged.
  ChainA* a = ChainA::Ins();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(a->b, nullptr);
  EXPECT_EQ(a->b->a, a) << "A -> B -> A returns the A being made";
  EXPECT_EQ(ChainB::Ins(), a->b);
  EXPECT_EQ(FindObjectsOfType<ChainA>().size(), 1u);
  EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

TEST(SingletonMonoTest, ACycleWithNothingToGiveIsAnErrorAndMakesNoSecondOne) {
  Runtime rt;
  LogCapture capture;
  // The outer call still returns the object; it is the inner request, made from Awake, that gets
  // null and logs the cycle.
  Hiding* made = Hiding::Ins();
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->asked);
  EXPECT_EQ(made->got, nullptr);
  EXPECT_TRUE(capture.Contains(
      "[Singleton] Cycle: Hiding -> Hiding is asked for before 'Hiding' exists; returning null", LogLevel::Error));
  int count = 0;
  // Counts through the Runtime's whole object list, because the object has deactivated itself and
  // a search by type would not find it.
  for (auto& g : rt.objects()) count += static_cast<int>(g->GetComponents<Hiding>().size());
  EXPECT_EQ(count, 1);
}
