/*
 * Drives a debug button that shows only with cheats enabled and turns typed text into the saved
 * level. The fixture puts a temporary data directory in place before registering the game types
 * and drops it while the runtime still lives. MakeButton wires up a button with its input field,
 * and the tests read back active flags and levels.
 */
#include <gtest/gtest.h>

#include "GameTypes.h"
#include "_Core/Scripts/Features/ConstantDefine.h"
#include "engine/assets/Resources.h"
#include "engine/core/Objects.h"
#include "gameplay/CheatBtn.h"
#include "gameplay/GameManager.h"
#include "gameplay/UserSaveData.h"
#include "support/TempDataDir.h"

using namespace strikeline;

namespace {
class CheatBtnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data.emplace();
    RegisterGameTypes();
  }
  void TearDown() override { data.reset(); }
  // A debug button with its input field, made inactive first so its creation hook sees the fields.
  CheatBtn* MakeButton() {
    GameObject* field = GameObject::Create("LevelInput");
    input = field->AddComponent<InputField>();
    GameObject* holder = GameObject::Create("CheatBtn");
    holder->SetActive(false);
    auto* btn = holder->AddComponent<CheatBtn>();
    btn->levelInputField = input;
    holder->SetActive(true);
    return btn;
  }
  std::optional<test::TempDataDir> data;  // while a test runs
  Runtime rt;
  InputField* input = nullptr;
};
}  // namespace

TEST_F(CheatBtnTest, ShownOnlyWhenCheatsAreEnabled) {
  for (bool enabled : {false, true}) {
    ConstantDefine::Ins()->cheatEnabled = enabled;
    CheatBtn* btn = MakeButton();
    EXPECT_EQ(btn->gameObject().activeSelf(), enabled);
    EXPECT_EQ(input->gameObject().activeSelf(), enabled);
  }
}

TEST_F(CheatBtnTest, StoresAWholeNumberAndReloadsOtherwiseChangesNothing) {
  ConstantDefine::Ins()->cheatEnabled = true;
  ASSERT_TRUE(Resources::LoadSceneInto("Game"));
  CheatBtn* btn = MakeButton();
  UserSaveData::Ins()->level = 1;
  // Empty text, letters, a fraction and trailing characters all leave level 1: the whole text must
  // be an integer.
  for (const char* bad : {"", "abc", "2.5", "3x"}) {
    input->text = bad;
    btn->CheatLevel();
    EXPECT_EQ(UserSaveData::Ins()->level, 1) << bad;
  }
  input->text = "3";
  btn->CheatLevel();
  EXPECT_EQ(UserSaveData::Ins()->level, 3);
  // The saved number alone would not prove a reload; the manager's own configuration does.
  EXPECT_EQ(FindObjectOfType<GameManager>()->levelConfig->level, 3);
}
