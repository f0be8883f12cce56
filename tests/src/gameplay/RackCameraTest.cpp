// The rack's inset: a camera behind and above the target point that draws
// only while the swing control is up, at the first turn after the intro and
// again at the next one, and is never the main camera.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GameTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "framework/ui/ViewManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/RackCamera.h"
#include "gameplay/SwingController.h"
#include "gameplay/UserSaveData.h"
#include "gameplay/screens/IngameView.h"
#include "support/TempDataDir.h"

using namespace strikeline;

// The data directory is declared before the Runtime, so it is destroyed after it, and the game
// ends while its directory still exists.
TEST(RackCameraTest, ShowsTheRackWhileTheSwingControlIsUpAndNeverTakesTheMainCamera) {
  test::TempDataDir data;
  Runtime rt;
  RegisterGameTypes();
  // The record is set before the scene loads, so the load already finds level 4 with the tutorial
  // off.
  UserSaveData::Ins()->haveTutorial = false;
  UserSaveData::Ins()->level = 4;
  ASSERT_TRUE(Resources::LoadSceneInto("Game"));
  auto* rack = FindObjectOfType<RackCamera>();
  auto* gm = FindObjectOfType<GameManager>();
  ASSERT_TRUE(rack && gm && gm->targetPoint);
  Camera* inset = rack->GetComponent<Camera>();
  ASSERT_NE(inset, nullptr);
  EXPECT_TRUE(inset->IsInset());
  rt.StepFrames(2);
  EXPECT_FALSE(inset->enabled()) << "behind the main menu";

  ViewManager::Ins()->Show("Ingame");
  auto* ingame = ViewManager::Ins()->FindView<IngameView>("Ingame");
  ASSERT_TRUE(ingame && ingame->swingController);
  SwingController* swing = ingame->swingController.get();
  auto stepUntil = [&](const std::function<bool()>& done) {
    // The bound of 60 * 20 = 1200 frames turns a condition that never comes into a failed check
    // instead of a hang; done() is asked once more for the result.
    for (int frame = 0; frame < 60 * 20 && !done(); ++frame) rt.StepFrames(1);
    return done();
  };
  EXPECT_FALSE(inset->enabled()) << "during the intro";

  // Two turns are played because the inset has to come back after it has gone once.
  for (int turn = 0; turn < 2; ++turn) {
    SCOPED_TRACE("turn " + std::to_string(turn));
    ASSERT_TRUE(stepUntil([&] { return swing->isActiveAndEnabled(); }));
    rt.StepFrames(1);
    EXPECT_TRUE(inset->enabled());
    EXPECT_NE(Camera::main(), inset);
    ASSERT_EQ(Camera::insets().size(), 1u);
    EXPECT_EQ(Camera::insets().front(), inset);
    const Vector3 target = gm->targetPoint->transform().position();
    EXPECT_NEAR(Vec3::Distance(inset->transform().position(), target + rack->offset), 0, 1e-4f);
    // A positive dot product means that the target lies in the half space ahead of the camera; it
    // does not prove that the target is centred.
    EXPECT_GT(glm::dot(inset->transform().forward(), target - inset->transform().position()), 0) << "it faces the rack";

    swing->OnClick();  // the run starts; the inset goes
    rt.StepFrames(2);
    EXPECT_FALSE(inset->enabled());
    // Either sign ends the wait: the turn number has passed this one, or there is no main
    // character any more.
    EXPECT_TRUE(stepUntil([&] { return gm->Turn() > turn || !gm->MainCharacter(); }));
  }
}
