// The lane tells a first-time player where to touch and where to let go:
// every shipped level gets its markings when it loads.
#include <gtest/gtest.h>

#include "GameTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/GameConfig.h"
#include "gameplay/GameManager.h"
#include "gameplay/LaneMarkings.h"
#include "gameplay/ReleaseZone.h"
#include "gameplay/SpeedUpZone.h"
#include "gameplay/TapZone.h"
#include "gameplay/UserSaveData.h"

using namespace strikeline;

namespace {
// Looks only at the zone's direct children and stops at the first one with the name, so it can't
// tell one marking from two; the last check of the test counts them for that reason. With no such
// child it returns nullptr, which the caller asserts on before reading the material.
const MeshRenderer* MarkingOf(const GameObject& zone) {
  for (const Transform* c : zone.transform().children())
    if (c->gameObject().name() == "Marking") return c->gameObject().GetComponent<MeshRenderer>();
  return nullptr;
}
}  // namespace

TEST(LaneMarkings, EveryLevelShowsWhereToTouchAndWhereToLetGo) {
  RegisterGameTypes();
  Runtime rt;
  ASSERT_TRUE(Resources::LoadSceneInto("Game"));
  GameManager* gm = FindObjectOfType<GameManager>();
  ASSERT_NE(gm, nullptr);
  for (int level : {1, 2, 20, 40}) {
    // LoadLevel takes no level number, so the saved level has to be set before the call.
    UserSaveData::Ins()->level = level;
    gm->ClearLevelMap();
    gm->LoadLevel();
    rt.Step();
    ASSERT_TRUE(gm->tapZone && gm->releaseZone) << level;
    const MeshRenderer* tap = MarkingOf(gm->tapZone->gameObject());
    const MeshRenderer* release = MarkingOf(gm->releaseZone->gameObject());
    ASSERT_TRUE(tap && release) << level;
    EXPECT_EQ(tap->material.mainTexture(), "Lane/TapZone");
    EXPECT_EQ(release->material.mainTexture(), "Lane/ReleaseZone");
    EXPECT_TRUE(tap->material.transparent);
    EXPECT_FALSE(tap->castsShadow);
    // The marking covers the zone's floor.
    const MeshBounds b = tap->WorldBounds();
    const Vector3 zone = gm->tapZone->transform().position();
    // The marking must reach more than 1 past the zone's position both ways along the lane: for a
    // zone at z = 10, from below 9 to above 11.
    EXPECT_LT(b.min.z, zone.z - 1);
    EXPECT_GT(b.max.z, zone.z + 1);
    // The strip is checked just on levels that have a speed-up zone with a body.
    if (gm->speedUpZone && gm->speedUpZone->body) {
      const auto* strip = gm->speedUpZone->body->gameObject().GetComponent<MeshRenderer>();
      EXPECT_EQ(strip->material.mainTexture(), "Lane/Strip") << level;
      EXPECT_GE(strip->material.tiling.x, 1);
    }
  }
  // Dressed twice, a map keeps one marking per zone.
  LaneMarkings::Dress(*gm->levelMap);
  // The map is still the one from the loop's last round, level 40. Each comparison adds 0 or 1.
  int markings = 0;
  for (const Transform* c : gm->tapZone->transform().children()) markings += c->gameObject().name() == "Marking";
  EXPECT_EQ(markings, 1);
}
