// The achievements screen on the shipped game scene, driven by clicks at the
// places its layout gives the buttons.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "GameTypes.h"
#include "_Core/Scripts/Features/Achievements/AchievementsView.h"
#include "_Core/Scripts/Features/Achievements/UIAchievementGroupTab.h"
#include "_Core/Scripts/Features/Achievements/UIAchievementItem.h"
#include "_Core/Scripts/UserData/UserAchievement.h"
#include "_Core/Scripts/UserData/UserCurrency.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/TempFolder.h"
#include "framework/ui/ViewManager.h"
#include "gameplay/screens/MainMenuView.h"

namespace strikeline::test {
namespace {

// Must match ids in the shipped achievement settings: the first is looked up in the record, the
// second is compared with the entry that replaces it.
constexpr int kPocketMoney = 1859167398, kSavings = 1202102035;

class AchievementsViewTest : public ::testing::Test {
 protected:
  // The data folder is redirected before the runtime exists, so the player's real profile is
  // neither read nor written. The fixed screen size settles where the layout puts the buttons, and
  // so where the clicks land.
  AchievementsViewTest() : previous_(Paths::dataDirOverride()) {
    Paths::SetDataDir(data_.path());
    RegisterGameTypes();
    Camera::SetScreenSize(540, 960);
    run_ = std::make_unique<Runtime>();
  }
  ~AchievementsViewTest() override {
    // The runtime goes first, while the temporary folder is still the data folder, so nothing it
    // saves on the way out reaches the previous one.
    run_.reset();
    if (previous_) Paths::SetDataDir(*previous_);
  }
  void LoadGame() {
    // A failed ASSERT here returns from this helper only; the calling test goes on and would stop
    // at its own check for the menu.
    ASSERT_TRUE(Resources::LoadSceneInto("Game"));
    run_->StepFrames(1);
    if (!ViewManager::Ins()->CurrentView()) ViewManager::Ins()->Show("MainMenu");
    // Gives the view time to finish appearing before anything is clicked.
    run_->StepSeconds(0.6);
  }
  // A click at the middle of the object's rectangle on the screen.
  bool Click(GameObject& target) {
    // A rectangle at (100, 200) of size 80 by 40 is clicked at (140, 220). The target must have a
    // RectTransform.
    const Rect r = target.GetComponent<RectTransform>()->GetWorldRect();
    const bool hit = PointerEvents::InjectClick(Vector2(r.x + r.width / 2, r.y + r.height / 2));
    // Lets the click's handlers run and the screen refresh, so that callers can check the outcome
    // straight away. The result says only whether the click hit something, not whether a button
    // acted on it.
    run_->StepFrames(2);
    return hit;
  }
  // Lists the rows in display order. A row marked for destruction can still be among the children,
  // so it is skipped; otherwise a claimed goal could be counted beside its successor. Callers
  // fetch the list again after a claim, since the old pointers may belong to rows that are gone.
  std::vector<UIAchievementItem*> Entries(UIAchievementGroupTab& tab) {
    std::vector<UIAchievementItem*> out;
    for (Transform* c : tab.list->transform().children())
      if (!c->gameObject().destroyRequested()) out.push_back(c->gameObject().GetComponent<UIAchievementItem>());
    return out;
  }
  static double Cash() { return UserCurrency::Ins()->Cash()->Value(); }

  TempFolder data_;
  std::optional<std::filesystem::path> previous_;
  std::unique_ptr<Runtime> run_;
};

TEST_F(AchievementsViewTest, TheMainMenuButtonOpensOneTabPerGroupAndAClaimPaysOnce) {
  LoadGame();
  // Brings the balance to the 100 that Pocket Money asks for, so its row shows 100/100 and can be
  // claimed.
  UserCurrency::Ins()->Cash()->AddValue(100, true);
  auto* menu = FindObjectOfType<MainMenuView>();
  ASSERT_NE(menu, nullptr);
  Transform* button = menu->transform().Find("AchievementsButton");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(Click(button->gameObject()));
  run_->StepSeconds(0.6);
  auto* view = dynamic_cast<AchievementsView*>(ViewManager::Ins()->CurrentView());
  ASSERT_NE(view, nullptr) << "the main menu's button shows the Achievements view";

  UITab& tabs = *view->tab;
  UITabLabel* wealthLabel = tabs.GetTabLabel(0);
  UITabLabel* collectionLabel = tabs.GetTabLabel(1);
  ASSERT_NE(wealthLabel, nullptr);
  ASSERT_NE(collectionLabel, nullptr);
  EXPECT_EQ(tabs.GetTabLabel(2), nullptr);
  EXPECT_EQ(wealthLabel->label->text, "Wealth");
  EXPECT_EQ(collectionLabel->label->text, "Collection");
  auto* wealth = dynamic_cast<UIAchievementGroupTab*>(tabs.GetTabContent(0));
  auto* collection = dynamic_cast<UIAchievementGroupTab*>(tabs.GetTabContent(1));
  ASSERT_TRUE(wealth && collection);
  EXPECT_TRUE(wealth->gameObject().activeSelf());
  EXPECT_FALSE(collection->gameObject().activeSelf());

  std::vector<UIAchievementItem*> entries = Entries(*wealth);
  ASSERT_EQ(entries.size(), 1u) << "the chain shows one step at a time";
  UIAchievementItem& pocket = *entries[0];
  EXPECT_EQ(pocket.nameText->text, "Pocket Money");
  EXPECT_EQ(pocket.progressText->text, "100/100");
  ASSERT_TRUE(pocket.claimButton->interactable);
  ASSERT_TRUE(Click(pocket.claimButton->gameObject()));
  // The claim adds 20 to the 100. The next goal shows the new balance at once, as 120/500.
  EXPECT_EQ(Cash(), 120);
  EXPECT_TRUE(UserAchievement::Ins()->FindById(kPocketMoney)->Claimed());
  entries = Entries(*wealth);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0]->Achievement()->Id(), kSavings) << "the claimed step gave way to the next";
  EXPECT_EQ(entries[0]->progressText->text, "120/500");
  EXPECT_FALSE(entries[0]->claimButton->interactable);
  // The result is ignored on purpose: the click may well land on the button, but one that is not
  // interactable must not pay, so the cash stays at 120.
  Click(entries[0]->claimButton->gameObject());
  EXPECT_EQ(Cash(), 120);

  // Only one tab's content is active at a time, so choosing Collection must also switch Wealth
  // off.
  ASSERT_TRUE(Click(collectionLabel->gameObject()));
  EXPECT_TRUE(collection->gameObject().activeSelf());
  EXPECT_FALSE(wealth->gameObject().activeSelf());
  std::vector<std::string> names;
  for (UIAchievementItem* e : Entries(*collection)) names.push_back(e->nameText->text);
  EXPECT_THAT(names, ::testing::ElementsAre("Own Skin Crimson", "Own Form Round", "Own Trail Fire"));

  ASSERT_TRUE(Click(view->backBtn->gameObject()));
  run_->StepSeconds(0.6);
  EXPECT_NE(dynamic_cast<MainMenuView*>(ViewManager::Ins()->CurrentView()), nullptr);
}

}  // namespace
}  // namespace strikeline::test
