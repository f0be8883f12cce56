/*
 * Builds and runs a tab strip from two child containers, found by name or created on demand.
 * Enabling the strip lays out the labels, gives them click handlers and makes a first selection if
 * there is none. A click goes through the label's onClick to Select, which swaps the label and the
 * panel together. AddTab makes both parts from templates and links them through the label's
 * tabContent.
 */
#include "framework/ui/UITab.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"

using strikeline::GameObject;
using strikeline::RectTransform;
using strikeline::Ref;
using strikeline::Transform;
using strikeline::Vector2;
using strikeline::Vector3;

// Searches direct children only, and a child of the right name counts only if it has a
// RectTransform; otherwise a new child is made.
RectTransform* UITab::Container(const char* childName, bool stretch) {
  for (Transform* c : transform().children())
    if (c->gameObject().name() == childName)
      if (auto* rt = c->gameObject().GetComponent<RectTransform>()) return rt;
  GameObject* made = GameObject::Create(childName);
  made->transform().SetParent(&transform(), false);
  made->transform().SetLocalScale(Vector3(1, 1, 1));
  made->transform().SetLocalPosition(Vector3(0, 0, 0));
  auto* rt = made->AddComponent<RectTransform>();
  if (stretch) {
    // Anchors at opposite corners with a zero sizeDelta make the container fill its parent at
    // whatever size that has.
    rt->anchorMin = Vector2(0, 0);
    rt->anchorMax = Vector2(1, 1);
    rt->pivot = Vector2(0, 0);
    rt->anchoredPosition = Vector2(0, 0);
    rt->sizeDelta = Vector2(0, 0);
  } else {
    // Anchors and pivot together at the top left, so label offsets count rightwards from that
    // corner.
    rt->anchorMin = rt->anchorMax = rt->pivot = Vector2(0, 1);
    rt->anchoredPosition = Vector2(0, 0);
  }
  return rt;
}

void UITab::EnsureContainers() {
  if (!labelContainer_) labelContainer_ = Container("Labels", false);
  if (!contentContainer_) contentContainer_ = Container("Contents", true);
}

RectTransform* UITab::LabelContainer() {
  EnsureContainers();
  return labelContainer_.get();
}

RectTransform* UITab::ContentContainer() {
  EnsureContainers();
  return contentContainer_.get();
}

std::vector<Ref<UITabLabel>>& UITab::TabLabels() {
  if (!tabLabelsBuilt_) {
    // The children are scanned once; labels that come later enter the list only through AddTab or
    // AddTabLabel.
    tabLabelsBuilt_ = true;
    for (Transform* c : LabelContainer()->transform().children())
      if (auto* l = c->gameObject().GetComponent<UITabLabel>()) tabLabels_.emplace_back(l);
  }
  return tabLabels_;
}

std::function<void(UITabLabel*)> UITab::SelectOnClick() {
  Ref<UITab> self(this);
  return [self](UITabLabel* label) {
    if (self) self->Select(label);
  };
}

void UITab::Select(UITabLabel* label) {
  if (!label) return;
  // The old selection is cleared before the new one is set, so selecting the same label again
  // still ends with it selected and its panel shown.
  if (auto* previous = selectedLabel_.get()) previous->SetSelected(false);
  if (auto* previous = selectedContent_.get()) previous->Show(false);
  selectedLabel_ = label;
  selectedContent_ = label->tabContent;
  label->SetSelected(true);
  if (auto* content = selectedContent_.get()) content->Show(true);
}

void UITab::RearrangeLabels() {
  const int panels = ContentContainer()->transform().childCount();
  float sum = 0;
  int index = 0;
  for (Transform* c : LabelContainer()->transform().children()) {
    if (auto* rt = c->gameObject().GetComponent<RectTransform>()) {
      // Each label starts where the previous one ends: widths 80, 100 and 60 give x = 0, 80 and
      // 180.
      rt->anchoredPosition = Vector2(sum, 0);
      sum += rt->rect().width;
    }
    // A handler already set is kept. With three labels and two panels the third label gets none
    // here, because its index 2 is not below 2.
    if (auto* l = c->gameObject().GetComponent<UITabLabel>(); l && !l->onClick && index < panels)
      l->onClick = SelectOnClick();
    ++index;
  }
}

void UITab::OnEnable() {
  EnsureContainers();
  RearrangeLabels();
  Transform& labels = LabelContainer()->transform();
  Transform& contents = ContentContainer()->transform();
  // The first tab is chosen only while nothing is selected, so disabling and enabling the strip
  // keeps the user's tab.
  if (selectedContent_ || selectedLabel_ || labels.childCount() == 0 || contents.childCount() == 0) return;
  for (Transform* c : contents.children()) c->gameObject().SetActive(false);
  for (Transform* c : labels.children())
    if (auto* l = c->gameObject().GetComponent<UITabLabel>()) l->SetSelected(false);
  Select(GetTabLabel(0));
}

int UITab::AddTab(const std::string& label, const std::any& content, bool selected) {
  // The list must be built before the label is instantiated; otherwise the first scan would find
  // the new child and the append below would enter it twice.
  std::vector<Ref<UITabLabel>>& labels = TabLabels();
  if (!tabLabelTemplate || !tabContentTemplate) {
    strikeline::Log::Error("UITab - AddTab needs both tabLabelTemplate and tabContentTemplate");
    return -1;
  }
  GameObject* labelObject = strikeline::Instantiate(*tabLabelTemplate, &LabelContainer()->transform());
  UITabLabel* tabLabel = labelObject->GetComponent<UITabLabel>();
  if (!tabLabel) {
    strikeline::Log::Error("UITab - tabLabelTemplate has no UITabLabel");
    strikeline::Destroy(labelObject);
    return -1;
  }
  tabLabel->SetText(label);
  tabLabel->SetSelected(selected);
  labels.emplace_back(tabLabel);
  RearrangeLabels();

  GameObject* contentObject = strikeline::Instantiate(*tabContentTemplate, &ContentContainer()->transform());
  if (auto* panel = contentObject->GetComponent<UITabContent>()) {
    panel->SetContent(content);
    panel->Show(selected);
    tabLabel->tabContent = panel;
  }
  if (selected) {
    selectedLabel_ = tabLabel;
    selectedContent_ = tabLabel->tabContent;
  }
  // RearrangeLabels ran before this tab's panel existed, so it may have left the new label without
  // a handler.
  tabLabel->onClick = SelectOnClick();
  return static_cast<int>(labels.size()) - 1;
}

UITabLabel* UITab::GetTabLabel(const std::string& labelName) {
  // Compares the label's name field and returns the first match, skipping labels that no longer
  // exist.
  for (const Ref<UITabLabel>& l : TabLabels())
    if (l && l->name == labelName) return l.get();
  return nullptr;
}

// Counts the container's children, not the entries of tabLabels_; a child without a UITabLabel
// takes an index and yields null.
UITabLabel* UITab::GetTabLabel(int index) {
  Transform& labels = LabelContainer()->transform();
  if (index < 0 || index >= labels.childCount()) return nullptr;
  return labels.GetChild(index)->gameObject().GetComponent<UITabLabel>();
}

UITabContent* UITab::GetTabContent(int index) {
  Transform& contents = ContentContainer()->transform();
  if (index < 0 || index >= contents.childCount()) return nullptr;
  return contents.GetChild(index)->gameObject().GetComponent<UITabContent>();
}

// Only enters the label in the list used for lookup by name; parent, position and click handler
// stay as they are.
void UITab::AddTabLabel(UITabLabel& label) { TabLabels().emplace_back(&label); }

void UITab::Reflect(strikeline::TypeBuilder<UITab>& t) {
  t.Field("dynamic", &UITab::dynamic)
      .Field("tabLabelTemplate", &UITab::tabLabelTemplate)
      .Field("tabContentTemplate", &UITab::tabContentTemplate);
}
