// The character's figure: every form of the catalogue builds on the common
// joints, the run follows the ground covered, and the animator's triggers
// switch the clips.
#include <gtest/gtest.h>

#include <functional>

#include "GameTypes.h"
#include "_Core/Scripts/Features/Constants/ItemType.h"
#include "_Core/Scripts/Features/Items/ItemSetting.h"
#include "_Core/Scripts/Features/Items/ObjectAttribute.h"
#include "engine/assets/Resources.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/render/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "gameplay/AnimatorHandler.h"
#include "gameplay/figure/FigureRig.h"

using namespace strikeline;

namespace {
class FigureRigTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterGameTypes(); }
  // Gives null when the template cannot be loaded, so callers check the result before they use it.
  GameObject* Figure(const char* form = "Characters/Forms/Form_Basic") {
    auto* tmpl = Resources::Load<GameObject>(form);
    return tmpl ? Instantiate(*tmpl) : nullptr;
  }
  Runtime rt;
};

// Measured from the hips, so the distance the figure has travelled cancels out. The sign is right
// only for a figure that faces and moves along +z: positive is ahead, negative behind.
float FootAhead(FigureRig& rig, int foot) {
  return rig.JointObject(foot)->transform().position().z - rig.JointObject(FigureRig::Hips)->transform().position().z;
}
}  // namespace

TEST_F(FigureRigTest, EveryFormOfTheCatalogueHangsItsPartsOnTheJoints) {
  int forms = 0;
  for (ItemConfig* config : ItemSetting::Ins()->FindAllByType(ItemType::Form)) {
    const ItemConfig& item = *config;
    const ObjectAttribute* a = item.Attr("Form");
    ASSERT_NE(a, nullptr) << item.name;
    GameObject* tmpl = a->ValueAsTemplate();
    ASSERT_NE(tmpl, nullptr) << item.name;
    GameObject* form = Instantiate(*tmpl);
    auto* rig = form->GetComponentInChildren<FigureRig>();
    auto* skin = form->GetComponentInChildren<SkinnedMeshRenderer>();
    auto* handler = form->GetComponentInChildren<AnimatorHandler>();
    ASSERT_TRUE(rig && skin && handler && handler->Animator()) << item.name;
    EXPECT_EQ(handler->IdleCount(), 3) << item.name;
    EXPECT_EQ(handler->FallCount(), 2) << item.name;
    for (int j = 0; j < FigureRig::kJointCount; ++j) ASSERT_NE(rig->JointObject(j), nullptr) << FigureRig::JointName(j);
    for (const SkinnedPart& part : skin->parts) {
      // A part without a bone name has no joint to look up and is skipped.
      if (part.bone.empty()) continue;
      // Getting the skin's own transform back is taken as the sign that the named joint was not
      // found.
      EXPECT_NE(&skin->BoneOf(part), &skin->transform()) << item.name << ": no joint \"" << part.bone << "\"";
    }
    // Standing: the soles on the ground, the head on top.
    rig->Animate(0.02f);
    // The bounds are read after one Animate call, so they describe the posed figure and not the
    // bare template.
    const MeshBounds b = skin->WorldBounds();
    EXPECT_NEAR(b.min.y, 0, 0.03f) << item.name;
    EXPECT_GT(b.max.y, 0.9f) << item.name;
    ++forms;
  }
  // Without this count an empty catalogue would skip the loop and pass with nothing checked.
  EXPECT_GE(forms, 3);
}

TEST_F(FigureRigTest, TheRunSwingsTheLegsInStepWithTheGround) {
  GameObject* figure = Figure();
  ASSERT_NE(figure, nullptr);
  auto* rig = figure->GetComponentInChildren<FigureRig>();
  auto* handler = figure->GetComponentInChildren<AnimatorHandler>();
  handler->Run();
  // Moves the figure and animates it by the same dt, at 3 m/s by 0.05 m a frame, and returns the
  // run cycles per second.
  auto cyclesOver = [&](float speed, float seconds) {
    constexpr float dt = 1.0f / 60;
    // The extremes start on the wrong side of the limits tested below, so both checks fail if no
    // sample is ever taken.
    float cycles = 0, last = rig->runPhase(), minAhead = 1, maxAhead = -1;
    for (float t = 0; t < seconds; t += dt) {
      figure->transform().Translate({0, 0, speed * dt});
      rig->Animate(dt);
      float step = rig->runPhase() - last;
      // The phase wraps from 1 to 0. Going from 0.95 to 0.05 gives -0.9, and adding 1 makes it the
      // true step of 0.1. This holds while a frame covers less than one cycle.
      cycles += step < 0 ? step + 1 : step;
      last = rig->runPhase();
      // The first half second is left out of the reach, so the pose the run starts from does not
      // count; its cycles still do.
      if (t > 0.5f) {
        minAhead = std::min(minAhead, FootAhead(*rig, FigureRig::FootL));
        maxAhead = std::max(maxAhead, FootAhead(*rig, FigureRig::FootL));
      }
    }
    EXPECT_EQ(rig->clip(), "Run");
    EXPECT_GT(maxAhead, 0.1f) << "the left foot reaches forwards at " << speed << " m/s";
    EXPECT_LT(minAhead, -0.1f) << "and pushes off behind";
    return cycles / seconds;
  };
  // Both runs use the same rig, slow first. The phase carries over, which is harmless because the
  // count starts from the current phase. The speed is 10 / 3 = 3.3 times higher, and more than
  // twice the cadence is asked for.
  const float slow = cyclesOver(3, 3), fast = cyclesOver(10, 3);
  EXPECT_GT(fast, slow * 2) << "quicker steps at a higher speed";
  // The ground speed stays at 10 m/s, so a quicker cadence can come only from the handler's speed.
  handler->SetSpeed(2);
  const float boosted = cyclesOver(10, 3);
  EXPECT_GT(boosted, fast * 1.2f) << "a held boost quickens the steps";
}

TEST_F(FigureRigTest, TriggersSwitchTheClips) {
  GameObject* figure = Figure("Characters/Forms/Form_Round");
  ASSERT_NE(figure, nullptr);
  auto* rig = figure->GetComponentInChildren<FigureRig>();
  auto* handler = figure->GetComponentInChildren<AnimatorHandler>();
  Animator* a = handler->Animator();
  auto play = [&](float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) rig->Animate(1.0f / 60);
  };
  auto headHeight = [&] { return rig->JointObject(FigureRig::Head)->transform().position().y; };
  // The comma operator plays 0.1 s first and measures afterwards, so the reference height is that
  // of the animated standing pose.
  const float standing = (play(0.1f), headHeight());

  // The cases run in order on one figure, and each starts from the state the one before it left.
  // Moving or removing a case changes what the later ones test.
  struct Case {
    std::function<void()> set;
    const char* clip;
    int variant;
    bool lowHead;  // the head ends near the ground
  } cases[] = {
      {[&] { handler->Run(); }, "Run", 0, false},
      {[&] { handler->SetAttk(true); }, "Atk", 0, true},
      {[&] { handler->SetSwim(true); }, "Swim", 0, true},
      {[&] {
         handler->SetFall(true);
         handler->SetFallType(1);
       },
       "Fall", 1, true},
      {[&] {
         // The figure is already falling with variant 1 here, so this also checks that a new fall
         // replaces the one being played.
         handler->SetFall(true);
         handler->SetFallType(0);
       },
       "Fall", 0, true},
      {[&] {
         handler->SetIdle(true);  // a fall plays out
       },
       "Fall", 0, true},
      {[&] { handler->SetDance(1); }, "Dance", 1, false},
      {[&] {
         handler->Stop();  // no run since the last stop: nothing
         handler->SetIdle(true);
         handler->SetIdleType(2);
       },
       "Idle", 2, false},
  };
  for (const auto& c : cases) {
    c.set();
    // The pose is judged after 1.2 s, when the head has had time to reach the height it ends at.
    play(1.2f);
    EXPECT_EQ(rig->clip(), c.clip);
    EXPECT_EQ(rig->variant(), c.variant) << c.clip;
    if (c.lowHead) {
      // The limits of 0.6 and 0.8 of the standing height leave a gap, so a pose halfway between
      // fails either way.
      EXPECT_LT(headHeight(), standing * 0.6f) << c.clip << " " << c.variant;
    } else {
      EXPECT_GT(headHeight(), standing * 0.8f) << c.clip << " " << c.variant;
    }
  }
  EXPECT_FALSE(a->GetTrigger(Animator::StringToHash("Idle"))) << "the clip took its trigger";
}
