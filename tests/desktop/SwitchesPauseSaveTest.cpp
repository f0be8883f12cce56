// The sound and music switches pressed in the settings dialog reach the disk
// with the pause save the window's focus loss runs: a game killed in the
// background (SIGKILL, no quit save) keeps them.
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <string>

#include "GameTypes.h"
#include "_Core/Scripts/UserData/BasicUserData.h"
#include "_Core/Scripts/UserData/LocalData.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Paths.h"
#include "engine/save/SaveCodec.h"
#include "engine/save/SaveSettings.h"
#include "engine/save/SaveStore.h"
#include "engine/util/AtomicFile.h"
#include "framework/ui/ViewManager.h"
#include "gameplay/screens/MainMenuView.h"
#include "gameplay/screens/SettingDialog.h"
#include "support/ChildProcess.h"
#include "support/TempDataDir.h"
#include "support/WindowInput.h"

using namespace strikeline;
using namespace strikeline::desktop;

namespace {

// Boots into the window, turns both switches off by mouse, sends the window to
// the background, says "paused" once the pause save ran and waits to be killed.
int SwitchOffThenBackground(const std::string& folder) {
  Paths::SetDataDir(folder);
  Log::SetConsole(false);
  RuntimeSettings settings;
  settings.headless = false;
  Runtime rt(settings);
  RegisterGameTypes();
  if (!SceneManager::LoadScene("Boot")) return 3;
  PlayOptions options = test::PlayerWindow();
  // Clicks half a second apart, as a hand gives them, the first once the dialog is in.
  enum class Stage { Boot, Dialog, Sound, Music, Pressed, Away } stage = Stage::Boot;
  double due = 0;  // unscaled s
  WallTime saveBefore{};
  // A press held a few frames, as a hand holds it.
  std::optional<Vector2> held;
  int heldFrames = 0;
  const auto press = [&](const Component& button) {
    held = button.GetComponent<RectTransform>()->GetWorldRect().center();
    heldFrames = 0;
    test::PushMouseButton(SDL_MOUSEBUTTONDOWN, *held);
  };
  options.beforeStep = [&] {
    const double now = Time::unscaledTime();
    if (held && ++heldFrames > 3) {
      test::PushMouseButton(SDL_MOUSEBUTTONUP, *held);
      held.reset();
    }
    auto* views = FindObjectOfType<ViewManager>();
    auto* dialog = FindObjectOfType<SettingDialog>();  // asking the manager early would make one
    switch (stage) {
      case Stage::Boot:
        if (auto* menu = dynamic_cast<MainMenuView*>(views ? views->CurrentView() : nullptr);
            menu && menu->uiElement()->visibility() == UIAnimatedElement::Visibility::Visible) {
          test::PushClickOn(menu->settingBtn->gameObject());
          stage = Stage::Dialog;
        }
        return;
      case Stage::Dialog:
        if (dialog && dialog->uiElement()->visibility() == UIAnimatedElement::Visibility::Visible) {
          due = now + 0.5;
          stage = Stage::Sound;
        }
        return;
      case Stage::Sound:
        if (now < due) return;
        press(*dialog->sfxBtn);
        due = now + 0.5;
        stage = Stage::Music;
        return;
      case Stage::Music:
        if (now < due) return;
        press(*dialog->musicBtn);
        due = now + 2 * SettingDialog::kSwitchTime;
        stage = Stage::Pressed;
        return;
      case Stage::Pressed:
        // Both presses let go and taken: on a slow machine the switch time can pass in fewer frames than a press is
        // held.
        if (now < due || held || BasicUserData::Ins()->soundOn || BasicUserData::Ins()->musicOn) return;
        saveBefore = LocalData::Ins()->LastSaveDataTime;
        test::PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        stage = Stage::Away;
        return;
      case Stage::Away:
        if (LocalData::Ins()->LastSaveDataTime == saveBefore) return;
        if (::write(STDOUT_FILENO, "paused\n", 7) != 7) rt.Quit();
        saveBefore = LocalData::Ins()->LastSaveDataTime;  // said once
        return;
    }
  };
  test::RunPlayerWindow(rt, options, 60);
  return 4;  // ran out of time; a kill is the normal end
}
const test::ChildRegistration child("switches-then-background", &SwitchOffThenBackground);

}  // namespace

TEST(SwitchesPauseSaveTest, SwitchesPressedBeforeTheWindowLostTheFocusSurviveAKill) {
  STRIKELINE_SKIP_WITHOUT_DISPLAY();
  test::TempDataDir data;
  int output = -1;
  const pid_t pid = test::StartChild("switches-then-background", data.path().string(), &output);
  ASSERT_GT(pid, 0);
  std::string said;
  char c = 0;
  while (said.find("paused\n") == std::string::npos && ::read(output, &c, 1) == 1) said += c;
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ::close(output);
  ASSERT_NE(said.find("paused\n"), std::string::npos) << "the window never paused; it said: " << said;

  SaveStore store(data.path(), SaveSettings::Default(), [](const std::string&) {});
  const std::optional<std::string> text = ReadFile(store.FileFor(LocalData::EncodeString("BasicUserData")));
  ASSERT_TRUE(text);
  const nlohmann::json basic = DecodeSaveRecord(*text, SaveSettings::Default()).value.value_or(nullptr);
  EXPECT_EQ(basic["soundOn"], false);
  EXPECT_EQ(basic["musicOn"], false);
}
