// The diamonds as the player sees them on a 540x960 screen: in every level
// that has them, each gem is shorter than a pin and, in the aiming view, off
// the rack on the screen; a picked-up gem flies to its counter without
// crossing the turn and pin counters above it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/ViewManager.h"
#include "gameplay/Bowling.h"
#include "gameplay/Diamond.h"
#include "gameplay/GameConfig.h"
#include "gameplay/GameManager.h"
#include "gameplay/MainCharacter.h"
#include "gameplay/UserSaveData.h"
#include "gameplay/screens/BowlingCountDisplay.h"
#include "gameplay/screens/TurnDisplay.h"
#include "support/TempDataDir.h"

using namespace strikeline;

namespace {

// The screen rectangle a world box covers (its eight corners projected); none
// when a corner is behind the camera.
std::optional<Rect> OnScreen(const Camera& camera, const MeshBounds& b) {
  // The limits start inverted, so the first corner replaces all four of them.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (int i = 0; i < 8; ++i) {
    // The three low bits of i choose max or min for x, y and z. For i = 5, binary 101, the corner
    // is max x, min y, max z.
    const Vector3 corner{i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y, i & 4 ? b.max.z : b.min.z};
    const Vector3 s = camera.WorldToScreenPoint(corner);
    // z is the depth in front of the camera. A point behind it projects to a meaningless place, so
    // one such corner drops the whole box, even if the rest is in view.
    if (s.z <= 0) return std::nullopt;
    x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
  }
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

// The smallest rectangle holding both, including any gap between them: 10x10 at (0,0) and 10x10 at
// (20,5) give 30x15 at (0,0). The rack is therefore tested as one block, with the spaces between
// the pins counted in.
Rect Union(const Rect& a, const Rect& b) {
  const float x0 = std::min(a.xMin(), b.xMin()), y0 = std::min(a.yMin(), b.yMin());
  return {x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: x from 0 to 10
// and x from 10 to 20 are apart.
bool Overlap(const Rect& a, const Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// For failure messages only; the casts cut off fractions, so the printed numbers can look equal
// where the compared ones differ.
std::string Describe(const Rect& r) {
  return "(" + std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + " " +
         std::to_string(static_cast<int>(r.width)) + "x" + std::to_string(static_cast<int>(r.height)) + ")";
}

// The data directory is a member while the runtimes are locals of the test bodies, so it outlasts
// each of them. The manager that Aiming returns belongs to the caller's runtime and must not be
// used after it.
class DiamondPlacementTest : public ::testing::Test {
 protected:
  // Level `level` loaded and shown in its aiming view, the camera settled.
  GameManager* Aiming(Runtime& rt, int level) {
    RegisterGameTypes();
    // The screen size, the tutorial flag and the level are set before the scene loads, so that the
    // scene starts with them.
    Camera::SetScreenSize(540, 960);
    UserSaveData::Ins()->haveTutorial = false;
    UserSaveData::Ins()->level = level;
    // A failed load gives null, which callers must check before using the manager.
    if (!Resources::LoadSceneInto("Game")) return nullptr;
    rt.StepFrames(2);
    ViewManager::Ins()->Show("Ingame");
    // Three seconds let the camera come to rest; measured earlier, the rectangles would belong to
    // a view still in motion.
    rt.StepSeconds(3);
    return FindObjectOfType<GameManager>();
  }
  // The levels the configuration lists.
  static int LevelCount() {
    // This runtime ends on return, before the tests make their own; only the number leaves it.
    Runtime rt;
    RegisterGameTypes();
    return GameConfig::Ins()->MaxLevel();
  }
  test::TempDataDir data_;
};

}  // namespace

TEST_F(DiamondPlacementTest, InTheAimingViewEveryGemIsShorterThanAPinAndOffTheRack) {
  int levelsWithDiamonds = 0;
  const int levels = LevelCount();
  for (int level = 1; level <= levels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    // A new runtime for each level, so nothing from the level before can be found or measured.
    Runtime rt;
    GameManager* gm = Aiming(rt, level);
    ASSERT_NE(gm, nullptr);
    const std::vector<Diamond*> diamonds = gm->levelMap->GetComponentsInChildren<Diamond>();
    if (diamonds.empty()) continue;
    ++levelsWithDiamonds;
    const Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    float pinHeight = 0;
    std::optional<Rect> rack;
    for (Bowling* pin : gm->levelMap->GetComponentsInChildren<Bowling>()) {
      const MeshBounds b = pin->GetComponent<MeshRenderer>()->WorldBounds();
      pinHeight = std::max(pinHeight, b.size().y);
      // The first visible pin starts the rack and later ones widen it. A pin that cannot be
      // projected still counts towards pinHeight.
      if (const auto r = OnScreen(*camera, b)) rack = rack ? Union(*rack, *r) : *r;
    }
    // Without a single projected pin the overlap check would have nothing to compare with, so that
    // is a failure.
    ASSERT_TRUE(rack);
    for (Diamond* diamond : diamonds) {
      SCOPED_TRACE(diamond->gameObject().name());
      const MeshBounds gem = diamond->GetComponentInChildren<MeshRenderer>()->WorldBounds();
      EXPECT_LT(gem.size().y, pinHeight);
      // A gem that cannot be projected skips the overlap check, but its height has been checked
      // already.
      if (const auto r = OnScreen(*camera, gem)) {
        EXPECT_FALSE(Overlap(*r, *rack)) << "gem " << Describe(*r) << " over the rack " << Describe(*rack);
      }
    }
  }
  // Without this the test would pass when no level had a gem at all.
  EXPECT_GT(levelsWithDiamonds, 0);
}

TEST_F(DiamondPlacementTest, APickedUpGemFliesToItsCounterBelowTheTurnAndPinCounters) {
  int level = 1;  // the first level with gems
  // The search stops before the last level, so if no earlier one has gems, level ends at the last
  // unprobed. The check that diamonds is not empty then covers that case.
  for (const int last = LevelCount(); level < last; ++level) {
    Runtime probe;
    GameManager* gm = Aiming(probe, level);
    ASSERT_NE(gm, nullptr);
    if (!gm->levelMap->GetComponentsInChildren<Diamond>().empty()) break;
  }
  Runtime rt;
  GameManager* gm = Aiming(rt, level);
  ASSERT_NE(gm, nullptr);
  const Camera* camera = Camera::main();
  const Rect turns = FindObjectOfType<TurnDisplay>()->GetComponent<RectTransform>()->GetWorldRect();
  const Rect pins = FindObjectOfType<BowlingCountDisplay>()->GetComponent<RectTransform>()->GetWorldRect();
  std::vector<Diamond*> diamonds = gm->levelMap->GetComponentsInChildren<Diamond>();
  ASSERT_FALSE(diamonds.empty());
  for (Diamond* diamond : diamonds) {
    SCOPED_TRACE(diamond->gameObject().name());
    MeshRenderer* gem = diamond->GetComponentInChildren<MeshRenderer>();
    // Turns false when the gem is destroyed, which is what ends the loop below.
    Ref<MeshRenderer> gemRef(gem);
    diamond->OnTriggerEnter(gm->MainCharacter()->GetComponent<Collider>());
    int frames = 0;
    // The position is checked before each step, so the place of the pick-up is tested too. A gem
    // still alive after 60 frames ends the loop and fails the check after it.
    for (; gemRef && frames < 60; ++frames) {
      if (const auto r = OnScreen(*camera, gemRef->WorldBounds())) {
        EXPECT_FALSE(Overlap(*r, turns)) << "frame " << frames << ": gem " << Describe(*r);
        EXPECT_FALSE(Overlap(*r, pins)) << "frame " << frames << ": gem " << Describe(*r);
      }
      rt.StepFrames(1);
    }
    EXPECT_FALSE(gemRef) << "the gem went into the counter";
  }
}
