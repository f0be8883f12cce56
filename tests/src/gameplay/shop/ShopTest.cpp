// The character shop on the shipped game scene, driven through its screen:
// the tiles' order, buying, previewing a locked form, trail tiles for players
// who are not VIP, the preview's follow camera, the testers' cash button.
#include <gtest/gtest.h>

#include <optional>

#include "GameTypes.h"
#include "_Core/Scripts/Features/ConstantDefine.h"
#include "_Core/Scripts/Features/Items/ItemSetting.h"
#include "_Core/Scripts/Features/Shop/CheatCurrencyBtn.h"
#include "_Core/Scripts/UserData/BasicUserData.h"
#include "_Core/Scripts/UserData/UserCurrency.h"
#include "_Core/Scripts/UserData/UserInventory.h"
#include "engine/assets/Resources.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "framework/motion/CameraController.h"
#include "gameplay/GameManager.h"
#include "gameplay/UserSaveData.h"
#include "gameplay/shop/ShopDriver.h"
#include "gameplay/shop/ShopView.h"
#include "support/TempDataDir.h"

using namespace strikeline;

namespace {

// Runs the real Game scene and works the shop through ShopDriver, then reads the outcome from the
// save data, the inventory, the cash balance and the widgets. A test that needs special ownership,
// VIP or cheat state sets it before LoadGame. The runtime is created with the fixture, while the
// data directory is made in SetUp. Two tests throw that runtime away and build a fresh one for
// each value of a flag.
class ShopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data_.emplace();
    RegisterGameTypes();
    UserSaveData::Ins()->haveTutorial = false;
  }
  void TearDown() override {
    // The runtime goes first, so the data directory still exists while the runtime is torn down.
    run_.reset();
    data_.reset();
  }
  void LoadGame() {
    ASSERT_TRUE(Resources::LoadSceneInto("Game"));
    run_->StepFrames(2);
    ASSERT_NE(FindObjectOfType<GameManager>(), nullptr);
  }
  static int IdOf(const std::string& name) {
    // A linear search by exact name. A miss is reported with ADD_FAILURE because ASSERT macros
    // cannot be used in a function that returns a value; the caller then goes on with id 0.
    for (const auto& item : ItemSetting::Ins()->items)
      if (item->name == name) return item->id;
    ADD_FAILURE() << "no item " << name;
    return 0;
  }
  static double Cash() { return UserCurrency::Ins()->Cash()->Value(); }
  // AddValue takes a difference, so the target is turned into one: from a balance of 200,
  // SetCash(1000) adds 800, and a target below the balance adds a negative amount.
  static void SetCash(double v) { UserCurrency::Ins()->Cash()->AddValue(v - Cash(), true); }
  // The name of the model a model handler wears (its copy of a form template).
  static std::string ModelName(ModelHandler* handler) {
    // A missing handler or model gives an empty name, which makes the find checks in the tests
    // fail instead of crashing.
    GameObject* model = handler ? handler->Model() : nullptr;
    return model ? model->name() : "";
  }

  std::optional<test::TempDataDir> data_;  // while a test runs
  std::unique_ptr<Runtime> run_ = std::make_unique<Runtime>();
};

}  // namespace

TEST_F(ShopTest, EachTabShowsOwnedItemsFirstThenEachGroupByAscendingPrice) {
  UserInventory::Ins()->AddItem(IdOf("Skin Lime"), 1);  // 250
  UserInventory::Ins()->AddItem(IdOf("Skin Gold"), 1);  // 1200
  LoadGame();
  const std::vector<ShopEntry> items = ShopDriver::List();
  ASSERT_EQ(items.size(), ItemSetting::Ins()->items.size());
  std::vector<std::string> skins;
  for (const ShopEntry& e : items)
    if (e.kind == "Skin") skins.push_back(e.name);
  // Ownership outranks price: Gold at 1200 stands before Ocean at 150 because it was added to the
  // inventory above. Classic leads without being added, as it is owned from the start.
  const std::vector<std::string> expected = {"Skin Classic", "Skin Lime",  "Skin Gold",     "Skin Crimson",
                                             "Skin Ocean",   "Skin Candy", "Skin Midnight", "Skin Tiger"};
  EXPECT_EQ(skins, expected);
  // Comparing neighbours is enough within a run of one kind, since both orders carry over from
  // pair to pair. Where the kind changes, the pair is skipped because the order starts afresh.
  for (size_t i = 1; i < items.size(); ++i) {
    const ShopEntry &a = items[i - 1], &b = items[i];
    if (a.kind != b.kind) continue;
    EXPECT_TRUE(a.owned >= b.owned) << a.name << " before " << b.name;
    if (a.owned == b.owned) {
      EXPECT_LE(a.price, b.price) << a.name << " before " << b.name;
    }
  }
}

TEST_F(ShopTest, BuyingSpendsThePriceOnceAndEquipsAndRefusalsChangeNothing) {
  LoadGame();
  SetCash(1000);
  const ShopResult bought = ShopDriver::Buy("Skin Ocean");  // 150
  ASSERT_TRUE(bought.ok()) << bought.error;
  // 1000 less the price of 150.
  EXPECT_DOUBLE_EQ(Cash(), 850);
  EXPECT_DOUBLE_EQ(bought.balanceAfter, 850);
  EXPECT_NE(UserInventory::Ins()->Find(IdOf("Skin Ocean")), nullptr);
  EXPECT_EQ(UserSaveData::Ins()->skinId, IdOf("Skin Ocean"));
  EXPECT_TRUE(UserSaveData::Ins()->dirty);
  EXPECT_FALSE(ShopDriver::Open().buyButton->gameObject().activeSelf()) << "owned now: no buy button";

  struct Refusal {
    const char* name;
    double cash;
  };
  // Three different reasons to refuse: already owned, too dear at 1200 against 850, and unknown.
  // The first would leave 700 if an owned item were charged again.
  for (const Refusal& r : {Refusal{"Skin Ocean", 850}, Refusal{"Skin Gold", 850}, Refusal{"No Such Item", 850}}) {
    SCOPED_TRACE(r.name);
    const ShopResult refused = ShopDriver::Buy(r.name);
    EXPECT_FALSE(refused.ok());
    EXPECT_DOUBLE_EQ(Cash(), r.cash);
    EXPECT_EQ(UserSaveData::Ins()->skinId, IdOf("Skin Ocean"));
  }
  EXPECT_EQ(UserInventory::Ins()->Find(IdOf("Skin Gold")), nullptr);
  EXPECT_FALSE(ShopDriver::Equip("Skin Gold").ok()) << "not owned";
  ASSERT_TRUE(ShopDriver::Equip("Skin Classic").ok());
  // Equipping an owned item costs nothing to set up here: Classic needs no purchase, so this also
  // shows the skin can change back after Ocean.
  EXPECT_EQ(UserSaveData::Ins()->skinId, IdOf("Skin Classic"));
}

TEST_F(ShopTest, ALockedFormIsPreviewedAtItsScaleButTheGameCharacterKeepsTheEquippedForm) {
  LoadGame();
  // Remembered before the preview, to show that selecting a locked tile leaves the saved form
  // alone.
  const int equipped = UserSaveData::Ins()->formId;
  ShopView& view = ShopDriver::Open();
  ShopItem* tall = ShopDriver::ShowTile("Form Tall");
  ASSERT_NE(tall, nullptr);
  ASSERT_FALSE(tall->Owned());
  tall->selectButton->Press();
  run_->StepFrames(1);
  // Index 1 is the shop whose preview wears the selected form.
  CharacterPreview* preview = view.shops[1]->characterPreview.get();
  ASSERT_NE(preview, nullptr);
  EXPECT_NE(ModelName(preview->modelHandler()).find("Form_Tall"), std::string::npos);
  EXPECT_EQ(preview->modelHandler()->Model()->transform().localScale(), Vector3(CharacterPreview::kModelScale));
  EXPECT_EQ(UserSaveData::Ins()->formId, equipped);
  EXPECT_FALSE(view.buyButton->gameObject().activeSelf()) << "not affordable with no cash";

  ShopDriver::Close();
  run_->StepFrames(2);
  // The game character has a model handler of its own, separate from the preview's, so it is
  // looked up again through the GameManager once the shop is closed.
  ModelHandler* game = FindObjectOfType<GameManager>()->MainCharacter()->modelHandler.get();
  EXPECT_NE(ModelName(game).find("Form_Basic"), std::string::npos) << ModelName(game);
}

TEST_F(ShopTest, TrailTilesShowReviewInsteadOfThePriceOnlyToPlayersWhoAreNotVip) {
  for (bool vip : {false, true}) {
    SCOPED_TRACE(vip ? "VIP" : "not VIP");
    // Resetting first matters: assigning the new runtime directly would construct it while the old
    // one was still alive.
    run_.reset();
    run_ = std::make_unique<Runtime>();
    RegisterGameTypes();
    BasicUserData::Ins()->vip = vip;
    LoadGame();
    ShopItem* fire = ShopDriver::ShowTile("Trail Fire");
    ShopItem* basic = ShopDriver::ShowTile("Trail Basic");
    ASSERT_NE(fire, nullptr);
    ASSERT_NE(basic, nullptr);
    // The state text and the price swap places: without VIP the text shows and the price is
    // hidden, with VIP the reverse.
    EXPECT_EQ(fire->stateText->gameObject().activeSelf(), !vip);
    if (!vip) {
      EXPECT_EQ(fire->stateText->text, "Review");
    }
    EXPECT_EQ(fire->price->gameObject().activeSelf(), vip);
    // This has force only without VIP; with VIP the condition is false whatever the disable object
    // does.
    EXPECT_FALSE(fire->disable->gameObject().activeSelf() && !vip);
    EXPECT_EQ(basic->stateText->text, "Selected") << "owned and equipped";
  }
}

TEST_F(ShopTest, ThePreviewCameraKeepsTheCharacterFramedWhileTheTrailTabRunsIt) {
  LoadGame();
  ShopView& view = ShopDriver::Open();
  ASSERT_TRUE(view.previewStage);
  auto* follow = view.previewStage->GetComponentInChildren<CameraController>();
  ASSERT_NE(follow, nullptr);
  ASSERT_NE(follow->camera.get(), nullptr);
  Transform& character = view.shops[0]->characterPreview->mainCharacter->transform();
  EXPECT_EQ(follow->target.get(), &character);
  // How far the rig is from where the offset puts it, and where the character shows, in pixels.
  auto lag = [&] {
    // The offset is read anew on each call, so a change of offset is not mistaken for lag.
    return Vec3::Distance(follow->transform().position(), character.position() + follow->CurrentOffset());
  };
  auto onScreen = [&] { return follow->camera->WorldToScreenPoint(character.position()); };
  const Vector3 start = character.position();
  const Vector3 framed = onScreen();
  EXPECT_NEAR(lag(), 0, 1e-3) << "at rest";

  ShopDriver::ShowTile("Trail Fire");  // the trail tab runs the preview
  run_->StepSeconds(2);
  // That makes about 8 units; the limit of 5 leaves room for the run getting under way.
  EXPECT_GT(Vec3::Distance(character.position(), start), 5) << "4 units a second for 2 s";
  EXPECT_LT(lag(), 0.05) << "within its smoothing";
  // The character has moved more than 5 units yet stays within a pixel of its place, which can
  // only hold if the camera moved with it.
  EXPECT_NEAR(onScreen().x, framed.x, 1);
  EXPECT_NEAR(onScreen().y, framed.y, 1);

  ShopDriver::ShowTile("Skin Classic");  // leaving the tab stops the run
  // Half a second lets the smoothing close the remaining gap, so the tight tolerance used at rest
  // applies again.
  run_->StepSeconds(0.5);
  EXPECT_NEAR(lag(), 0, 1e-3) << "settled on the offset";
  // Compares all three components of the screen point, not just x and y.
  EXPECT_NEAR(Vec3::Distance(onScreen(), framed), 0, 0.5);
}

TEST_F(ShopTest, TheDebugCashButtonIsInTheShopOnlyWhenCheatsAreEnabled) {
  for (bool cheats : {false, true}) {
    SCOPED_TRACE(cheats ? "cheats on" : "cheats off");
    run_.reset();
    run_ = std::make_unique<Runtime>();
    RegisterGameTypes();
    UserSaveData::Ins()->haveTutorial = false;
    ConstantDefine::Ins()->cheatEnabled = cheats;
    LoadGame();
    ShopView& view = ShopDriver::Open();
    // Passing true includes inactive objects, so the button is found with cheats off too; what
    // differs between the passes is whether it is active in the hierarchy.
    const auto buttons = view.gameObject().GetComponentsInChildren<CheatCurrencyBtn>(true);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->gameObject().activeInHierarchy(), cheats);
    EXPECT_EQ(buttons[0]->currencyName, "Cash");
  }
}
