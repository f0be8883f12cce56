// The game screens on the shipped game scene: the end-of-level payment and
// buttons, the turn display, the settings switches, the music fades under the
// music switch, the star row and the tutorial's rules.
#include <gtest/gtest.h>

#include <any>
#include <nlohmann/json.hpp>
#include <optional>

#include "GameTypes.h"
#include "_Core/Scripts/UserData/BasicUserData.h"
#include "_Core/Scripts/UserData/UserCurrency.h"
#include "ads/AdsManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/VirtualTouchSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/MusicController.h"
#include "framework/ui/DialogManager.h"
#include "framework/ui/ViewManager.h"
#include "gameplay/GameBroker.h"
#include "gameplay/GameManager.h"
#include "gameplay/SwingController.h"
#include "gameplay/UserSaveData.h"
#include "gameplay/screens/BowlingCountDisplay.h"
#include "gameplay/screens/CoinUpdator.h"
#include "gameplay/screens/EndGameView.h"
#include "gameplay/screens/IngameView.h"
#include "gameplay/screens/MainMenuView.h"
#include "gameplay/screens/SettingDialog.h"
#include "gameplay/screens/StarController.h"
#include "gameplay/screens/TurnDisplay.h"
#include "gameplay/screens/TutorialController.h"
#include "gameplay/screens/UIUserLevel.h"
#include "sdk/analytics/Outbox.h"
#include "services/TrackingManager.h"
#include "support/TempDataDir.h"

using namespace strikeline;

namespace {

// The Runtime is made with the fixture, before SetUp creates the data directory, so nothing may
// touch saved data until SetUp has run. NewRun replaces the Runtime but keeps the directory, so a
// second run in a test finds what the first one saved.
class ScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data_.emplace();
    RegisterGameTypes();
  }
  void TearDown() override {
    // The run ends before its directory goes, so anything written at shutdown still has a place to
    // go to.
    run.reset();
    data_.reset();
  }

  // The game scene on `level`, the tutorial off unless asked for.
  void LoadGame(int level, bool tutorial = false) {
    // The record is filled in before the scene is loaded, because the load reads it. The ASSERT
    // macros need a function that returns void, which is why the manager is handed over in the
    // field gm.
    UserSaveData::Ins()->level = level;
    UserSaveData::Ins()->haveTutorial = tutorial;
    ASSERT_TRUE(Resources::LoadSceneInto("Game"));
    gm = FindObjectOfType<GameManager>();
    ASSERT_NE(gm, nullptr);
    ASSERT_NE(gm->levelConfig, nullptr);
    run->StepFrames(1);
  }
  EndGameView* ShowEnd() {
    // The manager travels as the view's parameter, so the win, stars and diamonds have to be set
    // on it before this call.
    ViewManager::Ins()->ShowWithParams("EndGame", {gm});
    return ViewManager::Ins()->FindView<EndGameView>("EndGame");
  }
  static double Cash() { return UserCurrency::Ins()->Cash()->Value(); }
  static float MusicDb() {
    // Starts at 1, which is none of the levels the tests expect, so a read that fails does not
    // pass for a real volume.
    float db = 1;
    MusicController::Ins()->musicGroupMixer->GetVolume(db);
    return db;
  }

  std::optional<test::TempDataDir> data_;  // while a test runs
  // A fresh game: the previous run ends first.
  void NewRun() {
    // The pointer belongs to the scene of the run that is about to end, so it is cleared first.
    // The old Runtime is then destroyed before the new one is built, so that two are never alive
    // together.
    gm = nullptr;
    run.reset();
    run = std::make_unique<Runtime>();
    RegisterGameTypes();
  }

  std::unique_ptr<Runtime> run = std::make_unique<Runtime>();
  GameManager* gm = nullptr;
};

int ActiveStars(const StarController& row) {
  int n = 0;
  for (const auto& s : row.stars) n += s->activeSelf() ? 1 : 0;
  return n;
}

}  // namespace

TEST_F(ScreensTest, StarsAppearHalfASecondApartUpToTheResultAndTheFirstAlways) {
  struct Case {
    int maxStar;
    int at0, at05, at1;  // stars shown just after 0, 0.5 and 1 s
  };
  // A result of 2 shows one star at once and the second after 0.5 s, and 1 s brings no third. A
  // result of 0 still shows one.
  const Case cases[] = {{0, 1, 1, 1}, {1, 1, 1, 1}, {2, 1, 2, 2}, {3, 1, 2, 3}};
  for (const Case& c : cases) {
    auto* holder = GameObject::Create("Stars");
    auto* row = holder->AddComponent<StarController>();
    for (int i = 0; i < 3; ++i) {
      auto* star = GameObject::Create("Star");
      star->transform().SetParent(&holder->transform(), false);
      row->stars.emplace_back(star);
    }
    // The stars were added after the component, so OnEnable is called by hand to hide them now
    // that the row knows them.
    row->OnEnable();
    ASSERT_EQ(ActiveStars(*row), 0);
    row->SetStar(c.maxStar);
    EXPECT_EQ(ActiveStars(*row), c.at0) << c.maxStar;
    // The steps add up to 0.45, 0.55 and 1.05 s, which puts a check on both sides of the first
    // half second and one just past the full second.
    run->StepSeconds(0.45);
    EXPECT_EQ(ActiveStars(*row), c.at0) << c.maxStar << ": nothing new before 0.5 s";
    run->StepSeconds(0.1);
    EXPECT_EQ(ActiveStars(*row), c.at05) << c.maxStar;
    run->StepSeconds(0.5);
    EXPECT_EQ(ActiveStars(*row), c.at1) << c.maxStar;
  }
}

TEST_F(ScreensTest, AWinPaysTheStarShareOfTheRewardPlusDiamondsIntoCash) {
  LoadGame(1);
  // The reward is set here so that the sum does not hang on the shipped level's value. Rounding
  // halves upwards would give 13 + 3 = 16, so 25 also tells the two ways of rounding apart.
  gm->levelConfig->reward = 25;
  gm->SetWin(true);
  gm->SetStar(2);
  gm->SetDiamondCount(3);
  const double before = Cash();
  EndGameView* end = ShowEnd();
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->GameManager(), gm);
  EXPECT_TRUE(end->winNode->activeSelf());
  EXPECT_FALSE(end->loseNode->activeSelf());
  EXPECT_TRUE(end->coinNode->activeSelf());
  EXPECT_EQ(end->coinText->text, "15") << "round(25 x 0.5) is 12 (halves to even), plus 3 diamonds";
  EXPECT_EQ(Cash(), before + 15);
  EXPECT_EQ(end->PaidCoins(), 15);
  EXPECT_EQ(end->AdsAdmobNative->loadRequests, 1);
}

TEST_F(ScreensTest, TheWinPanelSaysWhatTheDiamondsGaveUnderTheCoins) {
  LoadGame(1);
  const struct {
    int diamonds;
    const char* line;  // "" for no line
  } cases[] = {{0, ""}, {1, "+1 FOR 1 DIAMOND"}, {3, "+3 FOR 3 DIAMONDS"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.diamonds);
    gm->levelConfig->reward = 25;
    gm->SetWin(true);
    gm->SetStar(2);
    gm->SetDiamondCount(c.diamonds);
    EndGameView* end = ShowEnd();
    ASSERT_NE(end, nullptr);
    ASSERT_TRUE(end->coinNode->activeSelf());
    // A line that is not visible counts as empty whatever text it still holds, so text left from
    // an earlier case does not matter.
    const bool shown = end->diamondText->gameObject().activeInHierarchy();
    EXPECT_EQ(shown ? end->diamondText->text : std::string(), c.line);
    // Leaving for the menu makes the next ShowEnd a fresh showing, which has to build the line
    // again.
    ViewManager::Ins()->Show("MainMenu");
  }
}

TEST_F(ScreensTest, ALossOrNothingToPayLeavesTheCashAlone) {
  LoadGame(1);
  struct Case {
    const char* name;
    bool win;
    int reward, diamonds;
  };
  // The loss has a reward and diamonds to give, so only losing can hold them back. The win has all
  // three stars but 0 reward and 0 diamonds, so its sum is 0 and the coins stay hidden.
  const Case cases[] = {{"a loss with diamonds", false, 25, 4}, {"a win worth nothing", true, 0, 0}};
  for (const Case& c : cases) {
    gm->levelConfig->reward = c.reward;
    gm->SetWin(c.win);
    gm->SetStar(c.win ? 3 : 0);
    gm->SetDiamondCount(c.diamonds);
    // Read anew for each case and before the view is shown, since the payment is made by the
    // showing.
    const double before = Cash();
    EndGameView* end = ShowEnd();
    ASSERT_NE(end, nullptr);
    EXPECT_FALSE(end->coinNode->activeSelf()) << c.name;
    EXPECT_EQ(end->loseNode->activeSelf(), !c.win) << c.name;
    EXPECT_EQ(Cash(), before) << c.name;
    EXPECT_EQ(end->PaidCoins(), 0) << c.name;
    ViewManager::Ins()->Show("MainMenu");
  }
}

TEST_F(ScreensTest, NextAndRetryAskForAnInterstitialOnlyFromTheirLevels) {
  struct Case {
    const char* button;
    int level;
    int levelAfter;
    bool interstitial;
  };
  // Next from level 1 goes to 2 without an interstitial and from level 2 goes to 3 with one; retry
  // keeps the level and differs between 1 and 2 in the same way.
  const Case cases[] = {{"next", 1, 2, false}, {"next", 2, 3, true}, {"retry", 1, 1, false}, {"retry", 2, 2, true}};
  for (const Case& c : cases) {
    // A new run per case keeps the ad requests and the analytics of the case before out of the
    // counts below.
    NewRun();
    LoadGame(c.level);
    gm->SetWin(true);
    EndGameView* end = ShowEnd();
    ASSERT_NE(end, nullptr);
    AdsManager* ads = AdsManager::Ins();
    const std::string name = std::string(c.button) + " at level " + std::to_string(c.level);
    (std::string(c.button) == "next" ? end->nextBtn : end->retryBtn)->onClick();
    EXPECT_EQ(UserSaveData::Ins()->level, c.levelAfter) << name;
    EXPECT_EQ(ads->Trace().IsInterstitialRequested(), c.interstitial) << name;
    if (c.interstitial) {
      EXPECT_EQ(ads->Trace().InterstitialRequests(), std::vector<bool>{true}) << name << ": forced";
    }
    EXPECT_EQ(ViewManager::Ins()->CurrentView()->name, "MainMenu") << name;
    EXPECT_EQ(gm->Turn(), 0) << name << ": the level is loaded again";
    // Collects the level numbers of the start events sent in this run. Other events are passed
    // over, and a line without a status or event reads as empty text and drops out.
    std::vector<int> starts;
    for (const std::string& line : sdk::AnalyticsOutbox::SentThisRun("gameanalytics")) {
      const nlohmann::json j = nlohmann::json::parse(line);
      // The prefix is 6 characters long, so substr(6) turns "level_3" into "3" for stoi.
      if (j.value("status", "") == "Start" && j.value("event", "").starts_with("level_"))
        starts.push_back(std::stoi(j["event"].get<std::string>().substr(6)));
    }
    // Comparing whole lists also catches a start reported twice, and a retry that reports one at
    // all.
    const std::vector<int> reported =
        std::string(c.button) == "next" ? std::vector<int>{c.levelAfter} : std::vector<int>{};
    EXPECT_EQ(starts, reported) << name << ": next reports the new level's start";
  }
}

TEST_F(ScreensTest, TheTurnDisplayCountsDownTheTurnsLeft) {
  LoadGame(2);
  ViewManager::Ins()->Show("MainMenu");
  // The run is entered through the start button's own handler, as a player would, and not by
  // showing the in-game view directly.
  FindObjectOfType<MainMenuView>()->startBtn->onClick();
  auto* ingame = ViewManager::Ins()->FindView<IngameView>("Ingame");
  ASSERT_NE(ingame, nullptr);
  auto* turns = ingame->GetComponentInChildren<TurnDisplay>();
  ASSERT_NE(turns, nullptr);
  for (const char* left : {"4", "3", "2", "1"}) {
    EXPECT_EQ(turns->turnText->text, left);
    EXPECT_EQ(turns->maxTurnText->text, "4");
    // The 3.1 s step runs just past the 3 given to EndGame, so the next pass reads the display of
    // the following turn.
    gm->EndGame(3);
    run->StepSeconds(3.1);
  }
}

// While the intro plays the swing control is off and home is locked; afterwards both the control
// and the restart button are available, until the run itself locks restart again.
TEST_F(ScreensTest, TheInGameViewPlaysItsIntroOnceThenHandsOverTheSwingControl) {
  LoadGame(2);
  ViewManager::Ins()->Show("Ingame");
  auto* ingame = ViewManager::Ins()->FindView<IngameView>("Ingame");
  ASSERT_NE(ingame, nullptr);
  ASSERT_TRUE(ingame->swingController) << "found in the scene when the template names none";
  EXPECT_TRUE(ingame->IsPlayingIntro());
  EXPECT_FALSE(ingame->swingController->gameObject().activeSelf());
  EXPECT_FALSE(ingame->homeBtn->interactable);
  run->StepSeconds(3);
  EXPECT_FALSE(ingame->IsPlayingIntro());
  // The manager must not ask for the intro again, or later turns would repeat the camera flight.
  EXPECT_FALSE(gm->ShouldPlayIntro());
  EXPECT_TRUE(ingame->swingController->gameObject().activeSelf());
  EXPECT_TRUE(ingame->restartBtn->interactable);
  gm->Play(0);
  EXPECT_FALSE(ingame->restartBtn->interactable) << "locked from the start of the run";
}

TEST_F(ScreensTest, WithTheMusicSwitchOffTheViewFadesKeepTheMusicSilent) {
  for (bool musicOn : {true, false}) {
    NewRun();
    LoadGame(2);
    // Switched before any view is shown, so both fades below begin with the switch already in the
    // state under test.
    MusicController::Ins()->SetMusicOn(musicOn);
    run->StepSeconds(0.5);
    ViewManager::Ins()->Show("MainMenu");
    // The volume is read after 2.5 s so that the fade has ended; a value taken on the way would
    // match neither level.
    run->StepSeconds(2.5);
    EXPECT_FLOAT_EQ(MusicDb(), musicOn ? 0.0f : -80.0f) << "main menu, music " << musicOn;
    ViewManager::Ins()->Show("Ingame");
    run->StepSeconds(2.5);
    // A fade that ignored the switch would end at 0 dB in the menu or -10 dB in the game, where
    // -80 dB is expected with the music off.
    EXPECT_FLOAT_EQ(MusicDb(), musicOn ? -10.0f : -80.0f) << "in-game, music " << musicOn;
  }
}

TEST_F(ScreensTest, TheSwitchesIgnorePressesWhileTheyMoveAndTheMusicChangesAtTheEnd) {
  LoadGame(2);
  MusicController* music = MusicController::Ins();
  ASSERT_TRUE(music->IsMusicOn());
  ASSERT_TRUE(music->IsSfxOn());
  auto* dialog = dynamic_cast<SettingDialog*>(DialogManager::Ins()->Show("Setting"));
  ASSERT_NE(dialog, nullptr);
  // The knob's two places mirror each other around 0, so one flip ends at -knobX and a second one
  // would bring it back to knobX.
  const float knobX = dialog->musicNode->anchoredPosition.x;

  dialog->musicBtn->onClick();
  run->StepSeconds(0.1);
  dialog->musicBtn->onClick();  // within the 0.3 s of the first
  EXPECT_TRUE(music->IsMusicOn()) << "the music changes when the knob is over";
  // This brings the time since the first press to 0.5 s, past the 0.3 s move, so the switch has
  // taken effect.
  run->StepSeconds(0.4);
  EXPECT_FALSE(music->IsMusicOn());
  EXPECT_FLOAT_EQ(dialog->musicNode->anchoredPosition.x, -knobX) << "one flip, not two";
  EXPECT_FLOAT_EQ(dialog->musicOnSprite->alpha(), SettingDialog::kDimmed);
  EXPECT_FLOAT_EQ(dialog->musicOffprite->alpha(), 1.0f);

  dialog->sfxBtn->onClick();
  EXPECT_FALSE(music->IsSfxOn()) << "effects change at once";
  // This press falls into the move the first one started and is dropped; the press after the 0.4 s
  // wait is accepted again.
  dialog->sfxBtn->onClick();
  run->StepSeconds(0.4);
  EXPECT_FALSE(music->IsSfxOn()) << "the second press came during the move";
  dialog->sfxBtn->onClick();
  EXPECT_TRUE(music->IsSfxOn());
}

// A switch's track is green while on and grey while off, from the showing on
// and from the press, for music and effects alike.
TEST_F(ScreensTest, ASwitchTrackShowsItsState) {
  LoadGame(2);
  auto* dialog = dynamic_cast<SettingDialog*>(DialogManager::Ins()->Show("Setting"));
  ASSERT_NE(dialog, nullptr);
  // Pairs a button with the knob it moves, so music and effects go through the same checks.
  struct Switch {
    Button* button;
    RectTransform* knob;
  };
  for (const Switch& s :
       {Switch{dialog->musicBtn.get(), dialog->musicNode.get()}, Switch{dialog->sfxBtn.get(), dialog->sfxNode.get()}}) {
    // The track is the image on the knob's parent, so the test depends on the knob staying a
    // direct child of it.
    auto* track = s.knob->transform().parent()->gameObject().GetComponent<Image>();
    ASSERT_NE(track, nullptr);
    // Green has to lead red by more than 0.3. The grey check is stricter and wants the two within
    // 0.1, so a faint tint passes for neither.
    auto green = [&] { return track->color.g > track->color.r + 0.3f; };
    EXPECT_TRUE(green()) << "on when shown";
    s.button->onClick();
    EXPECT_FALSE(green()) << "off from the press";
    EXPECT_NEAR(track->color.r, track->color.g, 0.1f) << "grey";
    // Waits out the 0.3 s move, since a press during it would be ignored and the track would keep
    // its colour.
    run->StepSeconds(0.4);
    s.button->onClick();
    EXPECT_TRUE(green()) << "on again";
    run->StepSeconds(0.4);
  }
  dialog->musicBtn->onClick();  // off, then a fresh showing paints it so
  run->StepSeconds(0.4);
  // The pointer is used again after the second Show, so the test relies on hiding to keep the
  // dialog object and not destroy it.
  dialog->Hide();
  run->StepSeconds(0.5);
  DialogManager::Ins()->Show("Setting");
  auto* track = dialog->musicNode->transform().parent()->gameObject().GetComponent<Image>();
  EXPECT_LT(track->color.g, track->color.r + 0.3f);
}

// A hand is shown only if its number equals the record's tutorialStep. Showing it moves the step
// on and slows time to 0.1; hiding it brings time back to 1.
TEST_F(ScreensTest, TheTutorialShowsOnlyTheExpectedStepInSlowMotionAndATouchHidesIt) {
  LoadGame(1, true);
  UserSaveData* save = UserSaveData::Ins();
  EXPECT_TRUE(save->haveTutorial) << "level 1 turns the tutorial on when it loads";
  EXPECT_EQ(save->tutorialStep, 1);
  TutorialController* tutorial = TutorialController::Ins();
  ASSERT_EQ(tutorial->tutorialHands.size(), 3u);

  tutorial->ShowTutorial(2);  // the tap zone before step 1 was shown
  EXPECT_FALSE(tutorial->currentTutorial) << "the step number must match";
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);

  tutorial->ShowTutorial(1);  // the swing pointer passes the middle
  ASSERT_TRUE(tutorial->currentTutorial);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
  // The step advances when the hand appears, not when it is hidden, so the next hand is already
  // due while this one is still up.
  EXPECT_EQ(save->tutorialStep, 2);
  const Vector2 centre(Camera::screenWidth() / 2.0f, Camera::screenHeight() / 2.0f);
  VirtualTouchSource::Press(0, centre);
  // Frames run between press and release so that the touch is seen as down before it is lifted.
  run->StepFrames(2);
  VirtualTouchSource::Release(0);
  run->StepFrames(2);
  EXPECT_FALSE(tutorial->currentTutorial) << "a touch anywhere hides the hand";
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);

  tutorial->ShowTutorial(2);  // the tap zone
  ASSERT_TRUE(tutorial->currentTutorial);
  tutorial->HideTutorial(3);
  EXPECT_TRUE(tutorial->currentTutorial) << "another step's hide leaves it";
  tutorial->HideTutorial(2);
  EXPECT_FALSE(tutorial->currentTutorial);

  // The step is set to 4 so that the number matches and the missing hand alone stops it. Time must
  // not slow down either, as there would be no hand to hide.
  save->tutorialStep = 4;
  tutorial->ShowTutorial(4);  // no hand for that step
  EXPECT_FALSE(tutorial->currentTutorial);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);

  ViewManager::Ins()->Show("Ingame");
  ViewManager::Ins()->Show("MainMenu");
  EXPECT_EQ(save->tutorialStep, 1) << "leaving the in-game view starts the course again";
}

TEST_F(ScreensTest, TheCountersDrawAtOnceAndFollowTheBrokerAndTheRecord) {
  LoadGame(2);
  ViewManager::Ins()->Show("MainMenu");
  auto* level = FindObjectOfType<UIUserLevel>();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->levelText->text, "2");
  UserSaveData::Ins()->UpdateNextLevel();
  // No frame has run since the update, so the label has to be changed by the notification itself.
  EXPECT_EQ(level->levelText->text, "3");

  ViewManager::Ins()->Show("Ingame");
  auto* ingame = ViewManager::Ins()->FindView<IngameView>("Ingame");
  auto* pins = ingame->GetComponentInChildren<BowlingCountDisplay>();
  auto* diamonds = ingame->GetComponentInChildren<CoinUpdator>();
  ASSERT_NE(pins, nullptr);
  ASSERT_NE(diamonds, nullptr);
  const std::string total = std::to_string(gm->BowlingCount());
  EXPECT_EQ(pins->countText->text, total);
  EXPECT_EQ(pins->maxCountText->text, total);
  EXPECT_EQ(diamonds->coinTxt->text, "0");
  // The manager is called directly with no diamond object, as the count is all that matters here.
  gm->OnCharacterGetDiamond(nullptr);
  gm->OnCharacterGetDiamond(nullptr);
  EXPECT_EQ(diamonds->coinTxt->text, "2");
  // Takes a copy, so the entry stays valid here even if the hit changes the manager's own list.
  const auto standing = gm->bowlings;
  standing.front()->onHit(standing.front().get());
  EXPECT_EQ(pins->countText->text, std::to_string(gm->BowlingCount() - 1));
  EXPECT_EQ(pins->maxCountText->text, total);
}

namespace {
// A finger down and up at the middle of a UI element, as the window hands a
// tap on: to the touches and to the UI's pointer routing.
void TapOn(Runtime& run, const RectTransform& target) {
  const Rect r = target.GetWorldRect();
  const Vector2 p{r.x + r.width / 2, r.y + r.height / 2};
  VirtualTouchSource::Press(0, p);
  // The tap is fed to both inputs by hand, because the touch source serves the gameplay and
  // PointerEvents the buttons; with one left out, half of the effects would be missing.
  PointerEvents::PointerDown(0, p);
  run.StepFrames(2);
  VirtualTouchSource::Release(0);
  PointerEvents::PointerUp(0, p);
  run.StepFrames(2);
}
}  // namespace

TEST_F(ScreensTest, HomeWhileAimingLeavesNoSwingControlOverTheMainMenu) {
  LoadGame(1, true);  // the tutorial's slow motion would show it too
  ViewManager::Ins()->Show("MainMenu");
  // The menu is shown first so that the in-game view is entered from it, as in play.
  ViewManager::Ins()->Show("Ingame");
  auto* ingame = ViewManager::Ins()->FindView<IngameView>("Ingame");
  ASSERT_NE(ingame, nullptr);
  run->StepSeconds(3);  // the intro is over; the player is aiming
  SwingController* swing = ingame->swingController.get();
  ASSERT_TRUE(swing && swing->gameObject().activeInHierarchy());
  // Kept from before the home button is pressed, because the search for an active control finds
  // nothing later and the place is still needed for the last tap.
  auto* swingRect = swing->GetComponent<RectTransform>();
  auto* homeRect = ingame->homeBtn->GetComponent<RectTransform>();
  ASSERT_TRUE(swingRect && homeRect);

  TapOn(*run, *homeRect);
  EXPECT_EQ(ViewManager::Ins()->CurrentView(), ViewManager::Ins()->FindView<View>("MainMenu"));
  // Gives the change of views 2 s to finish before the control and the time scale are checked.
  run->StepSeconds(2);
  swing = FindObjectOfType<SwingController>();
  EXPECT_EQ(swing, nullptr) << "the swing control is off under the main menu";
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << "no tutorial slow motion in the menu";
  EXPECT_FALSE(TutorialController::Ins()->currentTutorial);

  // A press where the control was starts no run behind the menu.
  gm = FindObjectOfType<GameManager>();
  // The rectangle belongs to a control that is switched off, not destroyed, so it can still say
  // where to tap.
  TapOn(*run, *swingRect);
  run->StepSeconds(1);
  EXPECT_FALSE(gm->Started());
}

TEST_F(ScreensTest, TheInGameRestartDrawsTheDiamondCountAfresh) {
  LoadGame(2);
  ViewManager::Ins()->Show("Ingame");
  auto* ingame = ViewManager::Ins()->FindView<IngameView>("Ingame");
  auto* diamonds = ingame->GetComponentInChildren<CoinUpdator>();
  ASSERT_NE(diamonds, nullptr);
  // The restart button is locked during the intro, so the tap further down would do nothing
  // without these 3 s.
  run->StepSeconds(3);
  gm->OnCharacterGetDiamond(nullptr);
  gm->OnCharacterGetDiamond(nullptr);
  ASSERT_EQ(diamonds->coinTxt->text, "2");

  // Tapped like a finger would, so the test covers the button's lock and routing as well as the
  // restart.
  TapOn(*run, *ingame->restartBtn->GetComponent<RectTransform>());
  gm = FindObjectOfType<GameManager>();
  EXPECT_EQ(gm->DiamondCount(), 0);
  EXPECT_EQ(diamonds->coinTxt->text, "0") << "the abandoned try's diamonds are gone from the counter";
  // One more diamond shows that the counter still follows the manager after the restart: it must
  // read 1, where a count carried over would read 3.
  gm->OnCharacterGetDiamond(nullptr);
  EXPECT_EQ(diamonds->coinTxt->text, "1");
}
