/*
 * Checks three small UI parts: a progress bar, a tab strip and a text that follows a toggle. The
 * bar is driven through SetPercent, at once or over time, and its image fill and text are read
 * back. The strip is built from authored children or from templates, and pressing a label's button
 * moves the selection and shows the matching panel. Objects whose components read their setup on
 * waking are assembled inactive and then switched on.
 */
#include <gtest/gtest.h>

#include <any>
#include <nlohmann/json.hpp>
#include <string>

#include "GameTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "framework/ui/ToggleText.h"
#include "framework/ui/UIProgressBar.h"
#include "framework/ui/UITab.h"

using namespace strikeline;

namespace {

// Borrowed pointers to three components of one object, kept together so the tests can read what
// the bar writes.
struct Bar {
  UIProgressBar* bar;
  Image* fill;
  Text* text;
};
Bar MakeBar() {
  auto* g = GameObject::Create("bar");
  Bar b{g->AddComponent<UIProgressBar>(), g->AddComponent<Image>(), g->AddComponent<Text>()};
  b.bar->image = b.fill;
  b.bar->progressText = b.text;
  return b;
}

}  // namespace

TEST(UIProgressBarTest, SetPercentFillsClampedInvertsAndWritesTheUnclampedPercentage) {
  Runtime rt;
  struct Case {
    float value;
    bool inverse;
    float fill;
    const char* text;
  };
  // The fill is clamped while the text is not: 1.5 fills 1 and reads "150%". Inverse affects just
  // the fill, so 0.25 fills 1 - 0.25 = 0.75 and still reads "25%". A value of 0 fills 0 even with
  // inverse set.
  for (const Case c : {Case{0.5f, false, 0.5f, "50%"}, Case{1.5f, false, 1, "150%"}, Case{-0.2f, false, 0, "-20%"},
                       Case{0.25f, true, 0.75f, "25%"}, Case{0, true, 0, "0%"}}) {
    SCOPED_TRACE(c.text);
    Bar b = MakeBar();
    b.bar->inverse = c.inverse;
    b.bar->SetPercent(c.value);
    EXPECT_FLOAT_EQ(b.fill->fillAmount(), c.fill);
    EXPECT_EQ(b.text->text, c.text);
    // The stored percent is the clamped one, unlike the number in the text.
    EXPECT_GE(b.bar->percent, 0);
    EXPECT_LE(b.bar->percent, 1);
  }
}

TEST(UIProgressBarTest, AnimatedSetPercentWaitsRunsThenCallsBack) {
  Runtime rt;
  Bar b = MakeBar();
  b.bar->SetPercent(0.2f);
  int calls = 0;
  // Runs for 1 s after a delay of 0.5 s, so it ends at 1.5 s. The checks fall at 0.45 s in the
  // delay, at 0.95 s part-way, and at 1.55 s when it is over.
  b.bar->SetPercent(0.8f, 1, 0.5f, [&] { ++calls; });
  // percent takes the target at once; the fill is what lags behind, so code reading percent sees
  // the final value during the animation.
  EXPECT_FLOAT_EQ(b.bar->percent, 0.8f);
  rt.StepSeconds(0.45);
  EXPECT_FLOAT_EQ(b.fill->fillAmount(), 0.2f) << "still in the delay";
  rt.StepSeconds(0.5);
  EXPECT_GT(b.fill->fillAmount(), 0.2f);
  EXPECT_LT(b.fill->fillAmount(), 0.8f);
  rt.StepSeconds(0.6);
  EXPECT_FLOAT_EQ(b.fill->fillAmount(), 0.8f);
  EXPECT_EQ(b.text->text, "80%");
  EXPECT_EQ(calls, 1);

  // A new request while one runs: the running one ends first, its callback included.
  b.bar->SetPercent(0.1f, 1, 0, [&] { calls += 10; });
  b.bar->SetPercent(0.4f);
  // The first callback left 1 and the interrupted one adds 10, so 11 shows that each ran once, and
  // before SetPercent returned.
  EXPECT_EQ(calls, 11);
  // Longer than the 1 s of the interrupted animation, so it would have pulled the fill towards 0.1
  // if it were still running.
  rt.StepSeconds(1.2);
  EXPECT_FLOAT_EQ(b.fill->fillAmount(), 0.4f);
}

namespace {

// A tab strip with `count` labels and panels authored under "Labels" and "Contents".
class TabTest : public ::testing::Test {
 protected:
  TabTest() { RegisterGameTypes(); }

  UITab* AuthoredStrip(int count) {
    tabObject_ = GameObject::Create("Tabs");
    // Held inactive until labels, panels and links exist, because the strip sets itself up from
    // its children when it wakes.
    tabObject_->SetActive(false);
    tabObject_->AddComponent<RectTransform>();
    auto* labels = GameObject::Create("Labels");
    labels->transform().SetParent(&tabObject_->transform(), false);
    labels->AddComponent<RectTransform>();
    auto* contents = GameObject::Create("Contents");
    contents->transform().SetParent(&tabObject_->transform(), false);
    contents->AddComponent<RectTransform>();
    for (int i = 0; i < count; ++i) {
      auto* panel = GameObject::Create("Panel" + std::to_string(i));
      panel->transform().SetParent(&contents->transform(), false);
      auto* content = panel->AddComponent<UITabContent>();
      auto* label = GameObject::Create("Label" + std::to_string(i));
      label->transform().SetParent(&labels->transform(), false);
      // The width of 80 decides where the labels are expected: label i lies at i * 80.
      label->AddComponent<RectTransform>()->sizeDelta = {80, 40};
      label->AddComponent<Image>();
      label->AddComponent<Button>();
      auto* tabLabel = label->AddComponent<UITabLabel>();
      // Ties each label to its panel explicitly, so label i opens panel i.
      tabLabel->tabContent = content;
    }
    UITab* tab = tabObject_->AddComponent<UITab>();
    tabObject_->SetActive(true);
    return tab;
  }

  Runtime rt_;
  GameObject* tabObject_ = nullptr;
};

bool PanelShown(UITab* tab, int i) { return tab->GetTabContent(i)->gameObject().activeSelf(); }

}  // namespace

TEST_F(TabTest, AnAuthoredStripShowsTheFirstPanelAndClicksSwitchPanels) {
  UITab* tab = AuthoredStrip(3);
  EXPECT_TRUE(PanelShown(tab, 0));
  EXPECT_FALSE(PanelShown(tab, 1));
  EXPECT_FALSE(PanelShown(tab, 2));
  EXPECT_EQ(tab->SelectedLabel(), tab->GetTabLabel(0));
  EXPECT_TRUE(tab->GetTabLabel(0)->Selected());
  // Two labels of width 80 lie before this one, which gives x = 160.
  EXPECT_EQ(tab->GetTabLabel(2)->GetComponent<RectTransform>()->anchoredPosition, Vector2(160, 0))
      << "labels side by side";

  // The press goes through the button, so this also covers the strip's own click wiring, not just
  // its selection code.
  tab->GetTabLabel(1)->Button()->Press();
  EXPECT_FALSE(PanelShown(tab, 0));
  EXPECT_TRUE(PanelShown(tab, 1));
  EXPECT_EQ(tab->SelectedContent(), tab->GetTabContent(1));
  EXPECT_FALSE(tab->GetTabLabel(0)->Selected());
  EXPECT_TRUE(tab->GetTabLabel(1)->Selected());
}

TEST_F(TabTest, SelectionSwapsTheLabelsColoursAndScale) {
  UITab* tab = AuthoredStrip(2);
  UITabLabel* label = tab->GetTabLabel(1);
  label->normalColor = {1, 1, 1, 1};
  label->selectedColor = {0, 0, 1, 1};
  label->selectScale = {1.2f, 1.2f};
  auto* text = GameObject::Create("text")->AddComponent<Text>();
  label->label = text;
  label->SetSelected(true);
  // The text and the image trade colours: when selected, the image takes selectedColor and the
  // text takes normalColor, which keeps the two apart. Deselecting reverses both.
  EXPECT_EQ(text->color, label->normalColor);
  EXPECT_EQ(label->ImageBtn()->color, label->selectedColor);
  // selectScale is given x and y alone, so the resulting z is 0, not 1.
  EXPECT_EQ(label->transform().localScale(), Vector3(1.2f, 1.2f, 0));
  label->SetSelected(false);
  EXPECT_EQ(text->color, label->selectedColor);
  EXPECT_EQ(label->ImageBtn()->color, label->normalColor);
}

TEST_F(TabTest, AddTabCopiesTheTemplatesAndCountsFromZero) {
  auto* labelTemplate = Resources::BuildTemplate(nlohmann::json::parse(R"({"name": "TabLabel", "components": [
        {"type": "RectTransform", "sizeDelta": [100, 40]}, {"type": "Image"}, {"type": "Button"},
        {"type": "Text"}, {"type": "UITabLabel", "label": {"ref": ""}}]})"),
                                                 "TabLabel.json");
  auto* contentTemplate = Resources::BuildTemplate(
      nlohmann::json::parse(R"({"name": "TabContent", "components": [{"type": "UITabContent"}]})"), "TabContent.json");
  auto* g = GameObject::Create("Tabs");
  UITab* tab = g->AddComponent<UITab>();
  // The templates are set after the component was added to an active object, so AddTab has to read
  // them when it is called, not on waking.
  tab->tabLabelTemplate = labelTemplate;
  tab->tabContentTemplate = contentTemplate;

  // The last argument selects the new tab. The second tab passes false, so the first panel stays
  // visible until the second label is pressed.
  EXPECT_EQ(tab->AddTab("Skins", std::any(1), true), 0);
  EXPECT_EQ(tab->AddTab("Trails", std::any(2), false), 1);
  EXPECT_EQ(tab->GetTabLabel(1)->label->text, "Trails");
  EXPECT_TRUE(PanelShown(tab, 0));
  EXPECT_FALSE(PanelShown(tab, 1));
  // The offset comes from the template's width of 100, as one label precedes this one.
  EXPECT_EQ(tab->GetTabLabel(1)->GetComponent<RectTransform>()->anchoredPosition, Vector2(100, 0));
  tab->GetTabLabel(1)->Button()->Press();
  EXPECT_TRUE(PanelShown(tab, 1));
  EXPECT_FALSE(PanelShown(tab, 0));
}

TEST(ToggleTextTest, ShowsOnOrOffByDefaultAndFollowsTheToggle) {
  Runtime rt;
  auto* g = GameObject::Create("toggle");
  // Kept inactive so that target is set before ToggleText wakes and writes its first text.
  g->SetActive(false);
  auto* toggle = g->AddComponent<Toggle>();
  auto* label = g->AddComponent<Text>();
  auto* shows = g->AddComponent<ToggleText>();
  shows->target = label;
  g->SetActive(true);
  // The toggle was never set, so "On" is also its default state. Pressing it flips the text
  // without any further call on ToggleText.
  EXPECT_EQ(label->text, "On");
  toggle->Press();
  EXPECT_EQ(label->text, "Off");
}
