// The shop as a player uses it, through the window's event queue: a purchase
// made with clicks on the main menu's shop button, a tile and the buy button;
// the trail tab's running preview, which its camera keeps framed; the testers'
// cash button, with cheats on; an unaffordable tile previewed.
// Runs in the xvfb smoke test (WindowSmoke.*); skips without a display.
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>

#include "GameTypes.h"
#include "_Core/Scripts/Features/ConstantDefine.h"
#include "_Core/Scripts/Features/Items/ItemSetting.h"
#include "_Core/Scripts/Features/Shop/CheatCurrencyBtn.h"
#include "_Core/Scripts/Features/Shop/UICurrency.h"
#include "_Core/Scripts/UserData/UserCurrency.h"
#include "_Core/Scripts/UserData/UserInventory.h"
#include "app/desktop/GlWindow.h"
#include "app/desktop/PlayWindow.h"
#include "app/desktop/UiPass.h"
#include "engine/assets/Resources.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "framework/motion/CameraController.h"
#include "framework/ui/UITabLabel.h"
#include "framework/ui/ViewManager.h"
#include "gameplay/UserSaveData.h"
#include "gameplay/screens/MainMenuView.h"
#include "gameplay/shop/ShopView.h"
#include "support/TempDataDir.h"
#include "support/WindowInput.h"

using namespace strikeline;
using namespace strikeline::desktop;

namespace {
ShopItem* TileNamed(ShopView& view, const std::string& name) {
  for (ShopItem* tile : view.gameObject().GetComponentsInChildren<ShopItem>())
    if (tile->Config() && tile->Config()->name == name) return tile;
  return nullptr;
}
UITabLabel* TabLabelNamed(ShopView& view, const std::string& kind) {
  for (UITabLabel* label : view.gameObject().GetComponentsInChildren<UITabLabel>())
    if (label->gameObject().name() == kind) return label;
  return nullptr;
}
// Acts in stages, each once the screen has settled after the one before: three
// frames and `wait` seconds of game time (the show animations).
class Stages {
 public:
  int stage = 0;
  // Whether the current stage is due this frame.
  bool Due() { return ++frame_ >= dueFrame_ && Time::time() >= dueTime_; }
  void Next(double wait = 0.5) {
    ++stage;
    dueFrame_ = frame_ + 3;
    dueTime_ = Time::time() + wait;
  }

 private:
  int frame_ = 0, dueFrame_ = 3;
  double dueTime_ = 0.5;
};
// The game scene on its main menu, the tutorial seen: where a player opens the shop.
bool ShowMainMenu(Runtime& rt) {
  UserSaveData::Ins()->haveTutorial = false;
  if (!Resources::LoadSceneInto("Game")) return false;
  rt.StepFrames(2);
  ViewManager::Ins()->Show("MainMenu");
  return true;
}
void ClickTheShopButton() {
  test::PushClickOn(ViewManager::Ins()->FindView<MainMenuView>("MainMenu")->shopBtn->gameObject());
}
// A test window whose clicks go to the UI alone: the shop takes no touches of the game.
PlayOptions ShopWindow(int frames) {
  PlayOptions o = test::TestWindow(frames);
  o.overlays.push_back(std::make_shared<UiPass>());
  o.onPointer = [](float x, float y, int phase, InputMoment) {
    if (phase == static_cast<int>(PointerPhase::Began)) PointerEvents::PointerDown(0, Vector2(x, y));
    if (phase == static_cast<int>(PointerPhase::Ended)) PointerEvents::PointerUp(0, Vector2(x, y));
  };
  return o;
}
}  // namespace

// A tile the player cannot afford is previewed: the worn skin keeps its
// "Selected", the buy button gives way to a line saying the cash is short, and
// going back to the worn skin takes the line away.
TEST(WindowSmoke, PreviewingAnUnaffordableSkinKeepsTheWornOneSelectedAndSaysTheCashIsShort) {
  STRIKELINE_SKIP_WITHOUT_DISPLAY();
  test::TempDataDir data;
  Runtime rt;
  RegisterGameTypes();
  UserCurrency::Ins()->Cash()->AddValue(50, true);  // Skin Crimson costs 80
  ASSERT_TRUE(ShowMainMenu(rt));
  struct Seen {
    std::string classic, crimson;  // state lines, "" when hidden
    bool crimsonBordered = false, buyShown = false, shortShown = false;
    std::string shortLine;
  } afterCrimson, afterClassic;
  const auto look = [](ShopView& shop) {
    const auto state = [](const ShopItem* tile) {
      return tile->stateText->gameObject().activeInHierarchy() ? tile->stateText->text : std::string();
    };
    Seen s;
    s.classic = state(TileNamed(shop, "Skin Classic"));
    s.crimson = state(TileNamed(shop, "Skin Crimson"));
    s.crimsonBordered = TileNamed(shop, "Skin Crimson")->selectBorder->activeInHierarchy();
    s.buyShown = shop.buyButton->gameObject().activeInHierarchy();
    s.shortShown = shop.cashShortText->gameObject().activeInHierarchy();
    s.shortLine = shop.cashShortText->text;
    return s;
  };
  PlayOptions o = ShopWindow(600);
  Stages stages;
  o.beforeStep = [&] {
    if (!stages.Due()) return;
    auto* shop = dynamic_cast<ShopView*>(ViewManager::Ins()->CurrentView());
    if (stages.stage == 0) {
      ClickTheShopButton();
    } else if (stages.stage == 1) {
      ASSERT_NE(shop, nullptr);
      test::PushClickOn(TileNamed(*shop, "Skin Crimson")->gameObject());
    } else if (stages.stage == 2) {
      afterCrimson = look(*shop);
      test::PushClickOn(TileNamed(*shop, "Skin Classic")->gameObject());
    } else if (stages.stage == 3) {
      afterClassic = look(*shop);
      test::PushQuit();
      return;
    }
    stages.Next();
  };
  RunPlayWindow(rt, o);
  ASSERT_EQ(stages.stage, 3);
  EXPECT_TRUE(afterCrimson.crimsonBordered) << "previewed";
  EXPECT_EQ(afterCrimson.crimson, "");
  EXPECT_EQ(afterCrimson.classic, "Selected") << "still worn";
  EXPECT_FALSE(afterCrimson.buyShown);
  EXPECT_TRUE(afterCrimson.shortShown);
  EXPECT_EQ(afterCrimson.shortLine, "NOT ENOUGH CASH");
  EXPECT_EQ(afterClassic.classic, "Selected");
  EXPECT_FALSE(afterClassic.shortShown) << "owned: nothing to pay";
  EXPECT_FALSE(afterClassic.buyShown);
}

TEST(WindowSmoke, ASkinIsBoughtWithClicksOnTheShopButtonItsTileAndTheBuyButton) {
  STRIKELINE_SKIP_WITHOUT_DISPLAY();
  test::TempDataDir data;
  {
    Runtime rt;
    RegisterGameTypes();
    UserCurrency::Ins()->Cash()->AddValue(100, true);
    ASSERT_TRUE(ShowMainMenu(rt));

    PlayOptions o = ShopWindow(600);
    Stages stages;
    o.beforeStep = [&] {
      if (!stages.Due()) return;
      auto* shop = dynamic_cast<ShopView*>(ViewManager::Ins()->CurrentView());
      if (stages.stage == 0) {
        ClickTheShopButton();
      } else if (stages.stage == 1) {
        ASSERT_NE(shop, nullptr) << "the shop button shows the shop";
        test::PushClickOn(TileNamed(*shop, "Skin Crimson")->gameObject());
      } else if (stages.stage == 2) {
        ASSERT_TRUE(shop->buyButton->gameObject().activeInHierarchy()) << "80 is affordable with 100";
        test::PushClickOn(shop->buyButton->gameObject());
      } else if (stages.stage == 3) {
        test::PushKey(SDL_KEYDOWN, SDLK_ESCAPE);  // closes the window
        return;
      }
      stages.Next();
    };
    RunPlayWindow(rt, o);
    EXPECT_EQ(stages.stage, 3);
    const int crimson = [] {
      for (const auto& item : ItemSetting::Ins()->items)
        if (item->name == "Skin Crimson") return item->id;
      return 0;
    }();
    EXPECT_NE(UserInventory::Ins()->Find(crimson), nullptr);
    EXPECT_DOUBLE_EQ(UserCurrency::Ins()->Cash()->Value(), 20);
    EXPECT_EQ(UserSaveData::Ins()->skinId, crimson);
  }
}

TEST(WindowSmoke, ClickingTheTrailTabRunsThePreviewAndItsCameraKeepsItFramed) {
  STRIKELINE_SKIP_WITHOUT_DISPLAY();
  test::TempDataDir data;
  Runtime rt;
  RegisterGameTypes();
  ASSERT_TRUE(ShowMainMenu(rt));

  PlayOptions o = ShopWindow(900);
  Transform* character = nullptr;
  CameraController* follow = nullptr;
  Vector3 start, framed, ran, ranFramed;
  Stages stages;
  o.beforeStep = [&] {
    if (!stages.Due()) return;
    auto* shop = dynamic_cast<ShopView*>(ViewManager::Ins()->CurrentView());
    if (stages.stage == 0) {
      ClickTheShopButton();
    } else if (stages.stage == 1) {
      ASSERT_NE(shop, nullptr) << "the shop button shows the shop";
      character = &shop->shops[0]->characterPreview->mainCharacter->transform();
      follow = shop->previewStage->GetComponentInChildren<CameraController>();
      ASSERT_NE(follow, nullptr);
      start = character->position();
      framed = follow->camera->WorldToScreenPoint(start);
      UITabLabel* trails = TabLabelNamed(*shop, "Trails");
      ASSERT_NE(trails, nullptr);
      test::PushClickOn(trails->gameObject());
    } else if (stages.stage == 2) {
      ran = character->position();
      ranFramed = follow->camera->WorldToScreenPoint(ran);
      test::PushQuit();
      return;
    }
    stages.Next(stages.stage == 1 ? 2.0 : 0.5);
  };
  RunPlayWindow(rt, o);
  ASSERT_EQ(stages.stage, 2);
  EXPECT_GT(Vec3::Distance(ran, start), 5) << "the trail tab runs the preview, 4 units a second";
  // Within the rig's smoothing, which lags a little more at the window's longer frames.
  EXPECT_NEAR(ranFramed.x, framed.x, 0.01f * Camera::screenWidth());
  EXPECT_NEAR(ranFramed.y, framed.y, 0.01f * Camera::screenHeight());
}

TEST(WindowSmoke, WithCheatsOnAClickOnTheShopsCashButtonAddsItsAmountAndTheBalanceShowsIt) {
  STRIKELINE_SKIP_WITHOUT_DISPLAY();
  test::TempDataDir data;
  Runtime rt;
  RegisterGameTypes();
  ConstantDefine::Ins()->cheatEnabled = true;
  ASSERT_TRUE(ShowMainMenu(rt));
  const double before = UserCurrency::Ins()->Cash()->Value();
  ASSERT_EQ(before, 0) << "a new profile";

  PlayOptions o = ShopWindow(600);
  std::string shown;  // the shop's balance after the click
  int value = 0;
  Stages stages;
  o.beforeStep = [&] {
    if (!stages.Due()) return;
    auto* shop = dynamic_cast<ShopView*>(ViewManager::Ins()->CurrentView());
    if (stages.stage == 0) {
      ClickTheShopButton();
    } else if (stages.stage == 1) {
      ASSERT_NE(shop, nullptr) << "the shop button shows the shop";
      auto* cheat = shop->gameObject().GetComponentInChildren<CheatCurrencyBtn>();
      ASSERT_NE(cheat, nullptr) << "shown with cheats on";
      value = cheat->value;
      test::PushClickOn(cheat->gameObject());
    } else if (stages.stage == 2) {
      auto* balance = shop->gameObject().GetComponentInChildren<UICurrency>();
      ASSERT_NE(balance, nullptr);
      shown = balance->valueText->text;
      test::PushQuit();
      return;
    }
    stages.Next();
  };
  RunPlayWindow(rt, o);
  ASSERT_EQ(stages.stage, 2);
  EXPECT_EQ(value, 100000);
  EXPECT_DOUBLE_EQ(UserCurrency::Ins()->Cash()->Value(), before + 100000);
  EXPECT_EQ(shown, "100,000");
}
