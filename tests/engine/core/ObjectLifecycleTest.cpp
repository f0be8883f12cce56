/*
 * Checks when behaviours get their hooks and what becomes of objects that are destroyed, moved,
 * copied or carried over a scene change. Most tests let components write hook names to a shared
 * journal, step a few frames, and compare the journal with the exact expected order. The journal
 * is cleared after the setup so that only the step under test is seen. Objects that may be
 * destroyed are watched through Ref handles, since a plain pointer would dangle.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Reflection.h"

using namespace strikeline;

namespace {
// Points to the fixture's log during a LifecycleTest and is null otherwise. Probe checks for null
// and can be used in the plain tests too; the classes declared inside tests write without a check
// and need the fixture.
std::vector<std::string>* journal = nullptr;

// Records each hook as "label.hook", so one journal can tell several probes apart.
class Probe : public Behaviour {
  STRIKELINE_TYPE(Probe)
 public:
  std::string label = "p";
  Ref<GameObject> target;
  // Copying an object must carry both fields over, and the handle needs care: it may point inside
  // the copied tree or outside it.
  static void Reflect(TypeBuilder<Probe>& t) { t.Field("label", &Probe::label).Field("target", &Probe::target); }
  void Note(const char* hook) {
    if (journal) journal->push_back(label + "." + hook);
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

// The log is declared before the runtime and so outlives it. TearDown clears the pointer before
// either is destroyed, so hooks that run while the runtime shuts down are not recorded.
class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { journal = &log; }
  void TearDown() override { journal = nullptr; }
  std::vector<std::string> log;
  Runtime rt;
};
}  // namespace

TEST_F(LifecycleTest, HooksRunInFrameOrder) {
  auto* g = GameObject::Create("a");
  g->AddComponent<Probe>();
  // Awake and OnEnable run inside AddComponent, while Start waits for the first frame.
  EXPECT_EQ(log, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  log.clear();
  // 0.02 s of physics per 1/60 s frame: the first frame has no fixed step, the second has one.
  rt.StepFrames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"p.Start", "p.Update", "p.LateUpdate", "p.FixedUpdate", "p.Update",
                                           "p.LateUpdate"}));
}

// The loop skips the per-step hooks a behaviour leaves to the base class;
// each hook of its own, or of a class it derives from, still runs every time.
TEST_F(LifecycleTest, OnlyTheHooksABehaviourLeavesOutAreSkipped) {
  class UpdateOnly : public Behaviour {
    STRIKELINE_TYPE(UpdateOnly)
   public:
    void Update() override { journal->push_back("u.Update"); }
  };
  class Stepper : public Behaviour {
    STRIKELINE_TYPE(Stepper)
   public:
    void FixedUpdate() override { journal->push_back("s.FixedUpdate"); }
    void LateUpdate() override { journal->push_back("s.LateUpdate"); }
  };
  // Overrides nothing itself, so its entries can only come from the hooks of Stepper. A check that
  // looked at the class alone would wrongly skip it.
  class Inherits : public Stepper {
    STRIKELINE_TYPE(Inherits)
  };
  auto* g = GameObject::Create("a");
  g->AddComponent<UpdateOnly>();
  g->AddComponent<Stepper>();
  g->AddComponent<Inherits>();
  log.clear();
  rt.StepFrames(4);  // three fixed steps
  const std::vector<std::string> frame{"u.Update", "s.LateUpdate", "s.LateUpdate"};
  const std::vector<std::string> fixedStep{"s.FixedUpdate", "s.FixedUpdate"};
  // Four frames of 1/60 s last 0.067 s and hold three steps of 0.02 s. The first frame has none,
  // so the list is one plain frame and then three frames that each begin with a fixed step.
  std::vector<std::string> expected = frame;
  for (int i = 0; i < 3; ++i) {
    expected.insert(expected.end(), fixedStep.begin(), fixedStep.end());
    expected.insert(expected.end(), frame.begin(), frame.end());
  }
  EXPECT_EQ(log, expected);
}

// Start runs on the first frame a behaviour is due, whichever way it became
// due; the passes in between find nothing new (and skip the scan).
TEST_F(LifecycleTest, StartRunsOnceABehaviourBecomesDueHoweverItDoes) {
  class Starter : public Behaviour {
    STRIKELINE_TYPE(Starter)
   public:
    std::string label;
    // Lets one Start make another behaviour due while the starting pass is under way.
    Behaviour* enableOnStart = nullptr;
    void Start() override {
      journal->push_back(label + ".Start");
      if (enableOnStart) enableOnStart->SetEnabled(true);
    }
  };
  auto* live = GameObject::Create("live");
  auto* hidden = GameObject::Create("hidden");
  hidden->SetActive(false);
  // AddComponent already wakes the behaviour, but Start waits for a frame, so the label and the
  // enabled state are set in time.
  auto add = [](GameObject* g, const char* label, bool enabled = true) {
    auto* b = g->AddComponent<Starter>();
    b->label = label;
    b->SetEnabled(enabled);
    return b;
  };
  auto* disabled = add(live, "disabled", false);
  add(hidden, "inHidden");
  auto* shelf = GameObject::Create("shelf");
  shelf->SetActive(false);
  auto* child = GameObject::Create("child");
  add(child, "moved");  // woken while active, then shelved before its first frame
  child->transform().SetParent(&shelf->transform());
  auto* late = add(live, "chained", false);
  // "chained" was added before "first" and is enabled from its Start, so it becomes due after the
  // pass may have gone by its place. It must still start, and after "first".
  add(live, "first")->enableOnStart = late;
  // Extra frames would reveal a second Start. The three other behaviours stay silent: one is
  // disabled and two sit under inactive objects.
  rt.StepFrames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"first.Start", "chained.Start"}));

  // Each case makes exactly one waiting behaviour due, by adding, enabling, activating or moving
  // it. The cases share the objects built above, and the behaviours started earlier must not start
  // again.
  struct Case {
    const char* expected;
    std::function<void()> make;
  } const cases[] = {
      {"added.Start", [&] { add(live, "added"); }},
      {"disabled.Start", [&] { disabled->SetEnabled(true); }},
      {"inHidden.Start", [&] { hidden->SetActive(true); }},
      {"moved.Start", [&] { child->transform().SetParent(&live->transform()); }},
  };
  for (const Case& c : cases) {
    log.clear();
    c.make();
    rt.StepFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{c.expected})) << c.expected;
  }
}

TEST_F(LifecycleTest, DestroyIsDeferredAndHandlesGoStale) {
  auto* g = GameObject::Create("a");
  auto* child = GameObject::Create("child");
  child->transform().SetParent(&g->transform());
  child->AddComponent<Probe>()->label = "c";
  Ref<GameObject> root(g), kid(child);
  log.clear();
  // Only the parent is destroyed; the child goes with it, as its handle and its OnDestroy show.
  // Both plain pointers are invalid after the next frame.
  Destroy(g);
  EXPECT_TRUE(root) << "destroy waits for the end of the frame";
  rt.StepFrames(1);
  EXPECT_FALSE(root);
  EXPECT_FALSE(kid);
  // A stale handle compares equal to null, and using it throws instead of touching the dead
  // object.
  EXPECT_EQ(root, nullptr);
  EXPECT_THROW(root->name(), NullReferenceError);
  EXPECT_EQ(log.back(), "c.OnDestroy");
}

TEST_F(LifecycleTest, DeactivationDisablesAndReactivationEnablesWithoutSecondAwake) {
  auto* g = GameObject::Create("a");
  g->AddComponent<Probe>();
  log.clear();
  g->SetActive(false);
  g->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"p.OnDisable", "p.OnEnable"}));
}

TEST_F(LifecycleTest, MovingUnderAnActiveOrAnInactiveParentSwitchesTheHooksAsActivationDoes) {
  auto* off = GameObject::Create("off");
  off->SetActive(false);
  auto* on = GameObject::Create("on");
  auto* child = GameObject::Create("child");
  child->transform().SetParent(&off->transform());
  // Adding a component under an inactive parent does not even run Awake; that waits until the
  // child first becomes active.
  child->AddComponent<Probe>();
  rt.StepFrames(1);
  EXPECT_TRUE(log.empty()) << "nothing runs under an inactive parent";

  child->transform().SetParent(&on->transform());
  rt.StepFrames(1);
  // Update and LateUpdate may follow in the same frame, so only the first three entries are
  // compared. The size is asserted first because the range below would otherwise run past the end.
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ((std::vector<std::string>(log.begin(), log.begin() + 3)),
            (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start"}));

  log.clear();
  child->transform().SetParent(&off->transform());
  rt.StepFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"p.OnDisable"}));
}

TEST_F(LifecycleTest, InstantiateCopiesFieldsAndRepointsHandlesInsideTheTree) {
  RegisterType<Probe>();
  auto* outside = GameObject::Create("outside");
  auto* src = GameObject::Create("src");
  auto* child = GameObject::Create("child");
  child->transform().SetParent(&src->transform());
  child->transform().SetLocalPosition({1, 2, 3});
  auto* inner = src->AddComponent<Probe>();
  inner->label = "inner";
  // This handle points inside the copied tree and must lead to the copied child. The outer probe's
  // handle leaves the tree and must keep its target.
  inner->target = child;
  auto* outer = child->AddComponent<Probe>();
  outer->label = "outer";
  outer->target = outside;

  GameObject* copy = Instantiate(*src, Vector3(10, 0, 0), Quat::identity);
  auto* copiedInner = copy->GetComponent<Probe>();
  auto* copiedChild = &copy->transform().GetChild(0)->gameObject();
  ASSERT_NE(copiedInner, inner);
  EXPECT_EQ(copiedInner->label, "inner");
  EXPECT_EQ(copiedInner->target.get(), copiedChild);
  EXPECT_EQ(copiedChild->GetComponent<Probe>()->target.get(), outside);
  // The copy's root is placed at x = 10 and the child keeps its local x = 1, so its world x is 11.
  EXPECT_FLOAT_EQ(copiedChild->transform().position().x, 11);
  EXPECT_EQ(copy->name(), "src");
}

TEST_F(LifecycleTest, ErrorInAHookIsLoggedAndTheFrameGoesOn) {
  struct Thrower : Behaviour {
    STRIKELINE_TYPE(Thrower)
   public:
    int updates = 0;
    void Update() override {
      ++updates;
      throw std::runtime_error("boom");
    }
  };
  auto* g = GameObject::Create("a");
  auto* t = g->AddComponent<Thrower>();
  LogCapture capture;
  rt.StepFrames(3);
  // An exception does not switch the behaviour off: it is updated again in each frame, and each
  // throw logs its own error.
  EXPECT_EQ(t->updates, 3);
  EXPECT_EQ(capture.Count(LogLevel::Error), 3);
}

TEST(FindTest, FindsOnlyActiveSceneObjects) {
  Runtime rt;
  auto* a = GameObject::Create("a");
  a->AddComponent<Probe>();
  a->SetActive(false);
  auto* b = GameObject::Create("b");
  auto* pb = b->AddComponent<Probe>();
  // The second argument marks the object as an asset. The search must pass over it as well as the
  // inactive object, which leaves just the probe on "b".
  auto* asset = rt.CreateObject("asset", true);
  asset->AddComponent<Probe>();
  EXPECT_EQ(FindObjectOfType<Probe>(), pb);
  EXPECT_EQ(FindObjectsOfType<Probe>().size(), 1u);
}

TEST(SceneTest, PersistentObjectsSurviveASceneChange) {
  Runtime rt;
  auto* keep = GameObject::Create("keep");
  auto* child = GameObject::Create("kid");
  child->transform().SetParent(&keep->transform());
  // Called on the child, yet it keeps the whole tree: the root "keep" is what ends up in the
  // persistent scene.
  DontDestroyOnLoad(*child);
  Ref<GameObject> gone(GameObject::Create("gone")), kept(keep);
  rt.ReplaceActiveScene("Next", {});
  EXPECT_FALSE(gone);
  EXPECT_TRUE(kept);
  EXPECT_EQ(keep->scene(), &rt.persistentScene());
}

TEST_F(LifecycleTest, ADisabledComponentIsCopiedDisabledAndGetsAwakeButNoEnable) {
  auto* src = GameObject::Create("src");
  // The object is inactive while the probe is added and disabled, so the probe gets no Awake or
  // OnEnable before it is switched off.
  src->SetActive(false);
  auto* p = src->AddComponent<Probe>();
  p->SetEnabled(false);
  src->SetActive(true);
  log.clear();
  GameObject* copy = Instantiate(*src);
  Probe* copied = copy->GetComponent<Probe>();
  ASSERT_NE(copied, nullptr);
  EXPECT_FALSE(copied->enabled());
  // Awake depends on the object being active, OnEnable on the component being enabled too, so the
  // disabled copy gets the first alone.
  EXPECT_EQ(log, (std::vector<std::string>{"p.Awake"}));
  copied->SetEnabled(true);
  EXPECT_EQ(log.back(), "p.OnEnable");
}
