/*
 * Drives the level controller in the loaded game scene through turns, falling pins, stars, coins
 * and the choice of level. KnockAllPins fires the pins' hit callbacks, while LoseTurn ends a turn
 * with pins standing and steps until the next begins. The outcome is read from the controller's
 * state and from the list of views shown. The data directory, the game types and the saved level
 * must be in place before the scene loads, because the controller picks its level from them.
 */
#include <gtest/gtest.h>

#include <any>

#include "GameTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/util/Format.h"
#include "framework/ui/ViewManager.h"
#include "gameplay/GameBroker.h"
#include "gameplay/GameConfig.h"
#include "gameplay/GameManager.h"
#include "gameplay/UserSaveData.h"
#include "support/TempDataDir.h"

using namespace strikeline;

namespace {
// The game scene with its level controller, on the shipped configuration.
class LevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data.emplace();
    RegisterGameTypes();
    UserSaveData::Ins()->level = 1;
    // A fatal failure in SetUp keeps the test body from running, so the tests can use gm and its
    // levelConfig without checking them.
    ASSERT_TRUE(Resources::LoadSceneInto("Game"));
    gm = FindObjectOfType<GameManager>();
    ASSERT_NE(gm, nullptr);
    ASSERT_NE(gm->levelConfig, nullptr);
  }
  // Every standing pin falls (before the run: the last one ends the turn).
  void KnockAllPins() {
    // Iterates over a copy, because a pin that is hit leaves gm->bowlings and would upset a loop
    // over the list itself.
    const auto pins = gm->bowlings;
    for (auto& p : pins) p->onHit(p.get());
  }
  // Ends the turn with pins standing and waits for the next one.
  void LoseTurn() {
    // Noted first, so the wait ends on a change of turn, whichever turn this was.
    const int turn = gm->Turn();
    gm->EndGame(3);
    // Game time: the tutorial's slow motion stretches the 3 s wait in real time.
    ASSERT_TRUE(rt.StepUntil([&] { return gm->Turn() != turn; }, 120));
  }
  std::string LastView() { return ViewManager::Ins()->shown.empty() ? "" : ViewManager::Ins()->shown.back(); }

  void TearDown() override { data.reset(); }

  std::optional<test::TempDataDir> data;  // while a test runs
  Runtime rt;
  GameManager* gm = nullptr;
};
}  // namespace

TEST_F(LevelTest, LoadingPlacesTheCharacterAndCountsThePins) {
  EXPECT_EQ(gm->Turn(), 0);
  EXPECT_GT(gm->BowlingCount(), 0);
  EXPECT_EQ(static_cast<int>(gm->bowlings.size()), gm->BowlingCount());
  ASSERT_NE(gm->MainCharacter(), nullptr);
  EXPECT_EQ(gm->MainCharacter()->transform().position(), gm->startPoint->transform().position());
  EXPECT_TRUE(UserSaveData::Ins()->haveTutorial);
  EXPECT_TRUE(gm->ShouldPlayIntro());
}

TEST_F(LevelTest, StarsFollowTheTurnInWhichThePinsAreCleared) {
  // Indexed by turn, counted from 0: the first two turns both earn three stars, the third two and
  // the fourth one.
  const int expected[] = {3, 3, 2, 1};
  for (int turn = 0; turn < 4; ++turn) {
    // Loading the level again goes back to turn 0, so each round loses exactly as many turns as it
    // needs.
    GameBroker::Ins()->LoadLevel();
    rt.StepFrames(1);
    for (int t = 0; t < turn; ++t) LoseTurn();
    ASSERT_EQ(gm->Turn(), turn);
    KnockAllPins();
    EXPECT_TRUE(gm->End());
    EXPECT_TRUE(gm->Win()) << turn;
    EXPECT_EQ(gm->Star(), expected[turn]) << turn;
    EXPECT_EQ(LastView(), "EndGame");
    // any_cast throws unless the parameter was stored as exactly a GameManager pointer, so this
    // checks its type as well as its value.
    auto* shownWith = std::any_cast<GameManager*>(ViewManager::Ins()->lastParams.at(0));
    EXPECT_EQ(shownWith, gm);
  }
}

TEST_F(LevelTest, PinsLeftAfterTheLastTurnLoseWithNoStars) {
  // Three lost turns lead to turn 3, the last one, where EndGame closes the level instead of
  // scheduling another turn.
  for (int t = 0; t < 3; ++t) LoseTurn();
  ASSERT_EQ(gm->Turn(), 3);
  gm->EndGame(3);
  EXPECT_FALSE(gm->Win());
  EXPECT_EQ(gm->Star(), 0);
  EXPECT_EQ(LastView(), "EndGame");

  // Turn 0 is now the last turn as well, so a single miss must show the loss.
  gm->levelConfig->maxTurn = 1;
  GameBroker::Ins()->LoadLevel();
  rt.StepFrames(1);
  gm->EndGame(3);
  EXPECT_FALSE(gm->Win()) << "with one turn the first miss loses";
}

TEST_F(LevelTest, EndGameActsOncePerTurn) {
  gm->EndGame(3);
  gm->EndGame(3);
  // Just past the 3 s wait; the 4 s that follow leave time for a second restart to show itself.
  rt.StepSeconds(3.1);
  EXPECT_EQ(gm->Turn(), 1);
  rt.StepSeconds(4);
  EXPECT_EQ(gm->Turn(), 1) << "a second call must not schedule a second restart";
  EXPECT_EQ(LastView(), "Ingame");
}

TEST_F(LevelTest, TheLastPinDuringARunDoesNotEndTheTurn) {
  // With a run under way the same callbacks empty the list but leave the turn open; ending it is
  // left to EndGame.
  gm->Play(0);
  KnockAllPins();
  EXPECT_FALSE(gm->End());
  EXPECT_TRUE(gm->bowlings.empty());
}

TEST_F(LevelTest, TheLastPinFallingWhileTheNextTurnWaitsWinsByTheTurnThrown) {
  // Turn 2 is chosen because it earns two stars and turn 3 only one, so counting the waiting turn
  // would give a different result.
  LoseTurn();
  LoseTurn();
  ASSERT_EQ(gm->Turn(), 2);
  gm->Play(0);
  gm->EndGame(3);  // the run is over with pins standing: the next turn waits
  ASSERT_TRUE(gm->End());
  KnockAllPins();  // ... and they fall before it starts
  EXPECT_TRUE(gm->Win());
  EXPECT_EQ(gm->Star(), 2) << "the stars of turn 2, the turn that cleared the lane";
  EXPECT_EQ(LastView(), "EndGame");
  rt.StepSeconds(4);
  EXPECT_EQ(gm->Turn(), 2) << "the waiting next turn was called off";
  EXPECT_EQ(LastView(), "EndGame");
}

TEST_F(LevelTest, LaunchLogsTheForceAndDefersTheEndUntilTheBoostBlendIsOver) {
  gm->Play(0);
  MainCharacter* c = gm->MainCharacter();
  // Let go exactly at the release zone: scale 1.
  Vector3 p = c->transform().position();
  // Only z is moved; x and y stay where the run left them.
  p.z = gm->releaseZone->transform().position().z;
  c->transform().SetPosition(p);
  // Capturing starts right before the launch, so log lines from loading cannot satisfy the checks.
  LogCapture capture;
  c->onAttack(c);
  EXPECT_TRUE(capture.Contains("==================="));
  const float tapZ = gm->tapZone->transform().position().z;
  // At scale 1 the force is forcePerUnit times the distance from the tap zone to the target point.
  // It is formatted with FormatGeneral below to match the logged text.
  const float expectedBase = GameConfig::Ins()->forcePerUnit * Vec3::Distance(gm->targetPoint->transform().position(),
                                                                              gm->tapZone->transform().position());
  (void)tapZ;
  EXPECT_TRUE(capture.Contains("Scale: 1"));
  EXPECT_TRUE(capture.Contains("Force: " + FormatGeneral(expectedBase)));
  EXPECT_TRUE(gm->IsMainCharacterAttacked());
  EXPECT_TRUE(gm->BlendingBoostCam());
  EXPECT_FALSE(c->enabled());

  // The end is marked at once, but while the camera blends the turn number must stay 0.
  gm->EndGame(3);
  EXPECT_TRUE(gm->End());
  // The time comes from the camera's own blend list, so the test follows that setting. It stays 0
  // if no such blend exists, and the assertion below then stops the test.
  float blend = 0;
  for (auto& b : gm->cameraBrain->customBlends)
    if (b.from == "GameCamera" && b.to == "BoostCamera") blend = b.blendTime;
  ASSERT_GT(blend, 0);
  // Stops 0.1 s before the blend ends, and the next step of 0.2 s goes 0.1 s past it. The 3 s wait
  // runs from there, so 3.1 s more brings turn 1.
  rt.StepSeconds(blend - 0.1);
  EXPECT_TRUE(gm->BlendingBoostCam());
  EXPECT_EQ(gm->Turn(), 0);
  rt.StepSeconds(0.2);
  EXPECT_FALSE(gm->BlendingBoostCam());
  EXPECT_TRUE(gm->End()) << "the blend callback ended the turn again";
  rt.StepSeconds(3.1);
  EXPECT_EQ(gm->Turn(), 1);
}

TEST_F(LevelTest, CoinsAreTheStarShareRoundedHalfToEvenPlusDiamonds) {
  struct Case {
    int reward, star, diamonds, coins;
  } cases[] = {{25, 2, 0, 12}, {27, 2, 0, 14}, {25, 2, 3, 15}, {25, 3, 1, 26}, {25, 0, 2, 2}, {100, 1, 0, 20}};
  // Two stars give half: 12.5 rounds to 12 and 13.5 to 14. Diamonds are added after the rounding,
  // so 25 with two stars and 3 diamonds makes 12 + 3 = 15. With no stars only the diamonds count.
  for (auto k : cases) {
    gm->levelConfig->reward = k.reward;
    gm->SetStar(k.star);
    gm->SetDiamondCount(k.diamonds);
    EXPECT_EQ(gm->GetCoin(), k.coins) << k.reward << " " << k.star;
  }
}

TEST_F(LevelTest, DiamondsAddUpAcrossTurns) {
  int announced = 0;
  // The event carries the total so far: after one diamond in each of two turns it reports 2, not
  // 1.
  GameBroker::Ins()->onDiamondGet += [&](int n) { announced = n; };
  gm->OnCharacterGetDiamond(nullptr);
  LoseTurn();
  gm->OnCharacterGetDiamond(nullptr);
  EXPECT_EQ(gm->DiamondCount(), 2);
  EXPECT_EQ(announced, 2);
}

TEST_F(LevelTest, ASavedLevelWithoutConfigurationPlaysLevelOneInsteadOfCrashing) {
  // Level 0 has no entry in the configuration, so loading has to fall back to level 1 and log
  // exactly one error.
  UserSaveData::Ins()->level = 0;
  LogCapture capture;
  GameBroker::Ins()->LoadLevel();
  ASSERT_NE(gm->levelConfig, nullptr);
  EXPECT_EQ(gm->levelConfig->level, 1);
  EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

TEST_F(LevelTest, LevelNumbersPastTheLastWrap) {
  // One past the last is the smallest number that wraps, and it must land on the start of the
  // repeated levels.
  UserSaveData::Ins()->level = GameConfig::Ins()->MaxLevel() + 1;
  GameBroker::Ins()->LoadLevel();
  EXPECT_EQ(gm->levelConfig->level, GameConfig::Ins()->fakeLevelStartAt);
}
