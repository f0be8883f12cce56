// "STRIKE!": a first turn that clears every pin says so with the banner,
// the burst over the pins and the jingle; later turns and other levels do not.
#include <gtest/gtest.h>

#include "GameTypes.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/GameManager.h"
#include "gameplay/HeadlessPlayer.h"
#include "gameplay/screens/StrikeBanner.h"

using namespace strikeline;

namespace {
class StrikeBannerTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterGameTypes(); }
  Runtime rt;
};
}  // namespace

TEST_F(StrikeBannerTest, AFirstTurnClearingEveryPinSaysStrike) {
  PlayOptions o;
  o.level = 2;
  bool shown = false, burst = false, played = false;
  int pinsWhenShown = -1;
  o.onFrame = [&] {
    auto* banner = FindObjectOfType<StrikeBanner>();
    if (!banner || !banner->Showing() || shown) return;
    shown = true;
    pinsWhenShown = static_cast<int>(FindObjectOfType<GameManager>()->bowlings.size());
    burst = !FindObjectsOfType<ParticleSystem>().empty();
    played = banner->sfx && banner->sfx->isPlaying();
  };
  const PlayReport r = HeadlessPlayer::Play({TurnScript{0.5f, 1.15f, 1.6f}}, o);
  ASSERT_EQ(r.result, "win");
  EXPECT_TRUE(shown);
  EXPECT_EQ(pinsWhenShown, 0);
  EXPECT_TRUE(burst) << "confetti over the pins";
  EXPECT_TRUE(played) << "the jingle";
}

TEST_F(StrikeBannerTest, PinsClearedInALaterTurnOrBeforeTheLaunchAreNoStrike) {
  PlayOptions o;
  o.level = 2;
  bool shown = false;
  Ref<StrikeBanner> banner;
  Ref<GameManager> gm;
  o.onFrame = [&] {
    if (auto* b = FindObjectOfType<StrikeBanner>()) banner = b;
    if (auto* g = FindObjectOfType<GameManager>()) gm = g;
    if (banner && banner->Showing()) shown = true;
  };
  // A first turn that fails, then one that clears the lane.
  const PlayReport r = HeadlessPlayer::Play({TurnScript{0.5f, 0.8f, 1.0f}, TurnScript{0.5f, 1.15f, 1.6f}}, o);
  ASSERT_EQ(r.result, "win");
  ASSERT_EQ(r.turns.front().outcome, "failed");
  EXPECT_FALSE(shown) << "the second turn's clear is no strike";

  ASSERT_TRUE(banner && gm);
  gm->SetIsMainCharacterAttacked(false);
  banner->OnBowlingUpdated(0, 4);
  EXPECT_FALSE(banner->Showing()) << "pins knocked over without a launch";
}
