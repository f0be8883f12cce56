// The cash wheel spun by mouse in the window: the dialog shows the balance,
// says what the spin paid once it rests, and its odds table shows the amounts
// the wheel shows, plain before the spin and tripled in the premium window the
// spin opens.
#include <SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "GameTypes.h"
#include "_Core/Scripts/Features/LuckySpin/LuckySpinDialog.h"
#include "_Core/Scripts/Features/LuckySpin/UISpinInfo.h"
#include "_Core/Scripts/Features/LuckySpin/UISpinItem.h"
#include "_Core/Scripts/Features/LuckySpin/UISpinResult.h"
#include "_Core/Scripts/Features/Shop/UICurrency.h"
#include "_Core/Scripts/UserData/UserCurrency.h"
#include "app/desktop/GameInput.h"
#include "app/desktop/PlayWindow.h"
#include "engine/assets/Resources.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "framework/ui/ViewManager.h"
#include "gameplay/UserSaveData.h"
#include "gameplay/screens/MainMenuView.h"
#include "support/TempDataDir.h"
#include "support/WindowInput.h"

using namespace strikeline;
using namespace strikeline::desktop;

namespace {

// What the dialog shows of one wheel.
struct Shown {
  std::string balance;                             // the dialog's balance widget
  std::map<std::string, std::string> wheel, odds;  // segment name -> amount on the wheel, in the odds table
  std::string result;                              // the result line, "" while hidden
};

// The balance is searched for below the whole dialog, but the odds rows and the result line come
// from the wheel's parent, so they belong to the same panel as the wheel passed in. A missing
// balance or result widget leaves its string empty, and the caller's comparison then shows it.
Shown Read(const LuckySpinDialog& dialog, const UISpinController& wheel) {
  Shown s;
  if (const auto* balance = dialog.gameObject().GetComponentInChildren<UICurrency>())
    s.balance = balance->valueText->text;
  for (UISpinItem* item : wheel.SpinItems()) s.wheel[item->Config()->name] = item->amountText->text;
  const Transform* content = wheel.transform().parent();
  // Rows are keyed by the name they display and segments by their config's name, so the two maps
  // are equal only if both the names and the amount texts agree.
  for (UISpinInfo* row : content->gameObject().GetComponentsInChildren<UISpinInfo>())
    s.odds[row->nameText->text] = row->reward->amountText->text;
  // Text left in a hidden line is not read: only a line active in the hierarchy counts as shown.
  if (const auto* result = content->gameObject().GetComponent<UISpinResult>())
    if (result->text->gameObject().activeInHierarchy()) s.result = result->text->text;
  return s;
}

}  // namespace

TEST(WindowSmoke, TheSpinDialogShowsTheBalanceWhatASpinPaidAndTheOddsAtTheWheelsAmounts) {
  STRIKELINE_SKIP_WITHOUT_DISPLAY();
  test::TempDataDir data;
  Runtime rt;
  RegisterGameTypes();
  // The spin costs 50, so 100 pays for one.
  UserCurrency::Ins()->Cash()->AddValue(100, true);
  UserSaveData::Ins()->haveTutorial = false;
  ASSERT_TRUE(Resources::LoadSceneInto("Game"));
  rt.StepFrames(2);
  ViewManager::Ins()->Show("MainMenu");

  // Each stage does its one step, sets the time the next may start and returns, so the window gets
  // frames in between to handle the click and animate.
  enum class Stage { Menu, Dialog, Spinning, Done } stage = Stage::Menu;
  double due = 0.5;  // game s
  Shown before, after;
  double cashBefore = 0, cashAfter = 0;
  PlayOptions o = test::TestWindow(3000);
  o.width = 360;
  o.height = 640;
  WireGameInput(o, nullptr);
  o.beforeStep = [&] {
    // Waits run on unscaled time, so a changed time scale cannot stretch them.
    if (Time::unscaledTime() < due) return;
    auto* dialog = FindObjectOfType<LuckySpinDialog>();
    // Null until the menu click has brought the dialog up; the Dialog stage asserts it before any
    // stage uses it.
    UISpinController* wheel = dialog ? dialog->Wheel(dialog->wheels.front()->spinId) : nullptr;
    switch (stage) {
      case Stage::Menu:
        test::PushClickOn(ViewManager::Ins()->FindView<MainMenuView>("MainMenu")->luckySpinBtn->gameObject());
        stage = Stage::Dialog;
        due = Time::unscaledTime() + 1;
        return;
      case Stage::Dialog:
        // A failed assertion leaves only this callback, not the test; the stage then stays where
        // it is.
        ASSERT_NE(wheel, nullptr) << "the lucky spin button shows the dialog";
        before = Read(*dialog, *wheel);
        cashBefore = UserCurrency::Ins()->Cash()->Value();
        test::PushClickOn(wheel->spinButton->gameObject());
        stage = Stage::Spinning;
        // Gives the click time to start the wheel. Polled too early, Spinning() could still be
        // false and the test would read the result before any spin.
        due = Time::unscaledTime() + 0.5;
        return;
      case Stage::Spinning:
        if (wheel->Spinning()) return;
        due = Time::unscaledTime() + 0.3;  // the odds table made again
        stage = Stage::Done;
        return;
      case Stage::Done:
        after = Read(*dialog, *wheel);
        cashAfter = UserCurrency::Ins()->Cash()->Value();
        test::PushQuit();
        return;
    }
  };
  RunPlayWindow(rt, o);
  // Running out of frames also ends the window, so this stops the test before it compares readings
  // never taken.
  ASSERT_EQ(stage, Stage::Done);

  EXPECT_EQ(before.balance, "100");
  EXPECT_EQ(before.result, "") << "nothing won yet";
  // Without this, two empty maps would pass the comparison below.
  EXPECT_FALSE(before.wheel.empty());
  EXPECT_EQ(before.odds, before.wheel) << "outside the premium window";

  // The 50 is taken off first, so the prize is what lies above the remainder: from 100, an end
  // balance of 200 means 200 - (100 - 50) = 150 paid.
  const int paid = static_cast<int>(cashAfter - (cashBefore - 50));
  ASSERT_GT(paid, 0);
  EXPECT_EQ(after.result, "YOU WON " + std::to_string(paid) + " CASH");
  EXPECT_EQ(after.balance, std::to_string(static_cast<int>(cashAfter)));
  EXPECT_NE(after.wheel, before.wheel) << "the spin opened the premium window: the wheel shows tripled amounts";
  EXPECT_EQ(after.odds, after.wheel);
  rt.Quit();
}
