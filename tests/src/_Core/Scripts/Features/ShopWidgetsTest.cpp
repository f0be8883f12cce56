// The price tag and the balance, built as a screen places them, over the small
// catalogue (one currency, Cash, starting at 30).
#include <gtest/gtest.h>

#include "_Core/Scripts/Features/Shop/UICurrency.h"
#include "_Core/Scripts/Features/Shop/UIPrice.h"
#include "_Core/Scripts/UserData/UserCurrency.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/_Core/ProfileTestSupport.h"

namespace strikeline::test {
namespace {

// Gives the component an object of its own under the parent, ready to be assigned to a widget's
// field.
template <class T>
T* Child(GameObject& parent, const std::string& name) {
  GameObject* g = GameObject::Create(name);
  g->transform().SetParent(&parent.transform(), false);
  return g->AddComponent<T>();
}

class ShopWidgetsTest : public ProfileTest {
 protected:
  ShopWidgetsTest() {
    WriteCatalogue();
    NewRun();
  }
  static Currency& Cash() { return *UserCurrency::Ins()->Cash(); }
  // AddValue takes a change and not a target, so the difference is passed: going from 30 to 100
  // adds 70. The `true` notifies subscribers.
  static void SetCash(double v) { Cash().AddValue(v - Cash().Value(), true); }
};

}  // namespace

TEST_F(ShopWidgetsTest, ThePriceReadsWhiteFromTheMomentTheBalanceCoversItAndGreyBelow) {
  GameObject* tag = GameObject::Create("Price");
  UIPrice* price = tag->AddComponent<UIPrice>();
  price->priceText = Child<Text>(*tag, "Text");
  PriceConfig cost;
  cost.currency = "Cash";
  cost.value = 100;
  price->SetPrice(cost);
  const Color white{1, 1, 1, 1}, grey{109 / 255.f, 110 / 255.f, 113 / 255.f, 1};
  struct Case {
    double balance;
    // 99.5 must not count as 100, and the final 40 after 101 shows that the colour returns to
    // grey.
    bool canBuy;
  } cases[] = {{0, false}, {99, false}, {99.5, false}, {100, true}, {101, true}, {40, false}};
  for (const Case& c : cases) {
    SetCash(c.balance);
    // The tag is refreshed by hand after each change, so this test does not rely on notifications.
    price->UpdateUI();
    EXPECT_EQ(price->UserCanBuy(), c.canBuy) << "balance " << c.balance;
    EXPECT_TRUE(price->priceText->color == (c.canBuy ? white : grey)) << "balance " << c.balance;
  }
}

TEST_F(ShopWidgetsTest, TheBalanceRedrawsOnEachNotificationWhileEnabledAndCatchesUpWhenEnabledAgain) {
  GameObject* g = GameObject::Create("Balance");
  // Kept inactive until the fields are assigned, because enabling the widget draws it at once.
  g->SetActive(false);
  UICurrency* balance = g->AddComponent<UICurrency>();
  balance->currencyName = "Cash";
  balance->valueText = Child<Text>(*g, "Value");
  balance->icon = Child<Image>(*g, "Icon");
  g->SetActive(true);
  EXPECT_EQ(balance->valueText->text, "30") << "drawn at once when enabled";

  Cash().AddValue(1470, true);
  EXPECT_EQ(balance->valueText->text, "1,500") << "a notified change redraws";
  Cash().AddValue(500, false);
  EXPECT_EQ(balance->valueText->text, "1,500") << "only a notification redraws";
  // A change of zero still notifies, and the redraw brings in the 500 added silently before: 1,500
  // + 500 = 2,000.
  Cash().AddValue(0, true);
  EXPECT_EQ(balance->valueText->text, "2,000");

  g->SetActive(false);
  // This change is notified, so the text would read 70 here if the widget were still subscribed.
  SetCash(70);
  EXPECT_EQ(balance->valueText->text, "2,000") << "a disabled balance is not subscribed";
  g->SetActive(true);
  EXPECT_EQ(balance->valueText->text, "70") << "enabling again draws the current value";
}

}  // namespace strikeline::test
