// A tab strip: a row of labels under the child "Labels", laid out side by
// side, and a stack of panels under "Contents", one visible at a time.
// Labels and panels are authored or added at run time with AddTab.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UITabContent.h"
#include "framework/ui/UITabLabel.h"

class UITab : public strikeline::Behaviour {
  STRIKELINE_TYPE(UITab)
 public:
  bool dynamic = false;  // scene data; the strip's own logic does not read it
  strikeline::Ref<strikeline::GameObject> tabLabelTemplate;
  strikeline::Ref<strikeline::GameObject> tabContentTemplate;

  UITabContent* SelectedContent() const { return selectedContent_.get(); }
  UITabLabel* SelectedLabel() const { return selectedLabel_.get(); }
  strikeline::RectTransform* LabelContainer();
  strikeline::RectTransform* ContentContainer();

  // Adds a label and its panel from the templates; returns the new tab's index.
  int AddTab(const std::string& label, const std::any& content, bool selected);
  UITabLabel* GetTabLabel(const std::string& labelName);
  UITabLabel* GetTabLabel(int index);
  UITabContent* GetTabContent(int index);
  void AddTabLabel(UITabLabel& label);

  void OnEnable() override;

  static void Reflect(strikeline::TypeBuilder<UITab>& t);

 private:
  void EnsureContainers();
  strikeline::RectTransform* Container(const char* childName, bool stretch);
  void RearrangeLabels();
  void Select(UITabLabel* label);
  std::function<void(UITabLabel*)> SelectOnClick();
  std::vector<strikeline::Ref<UITabLabel>>& TabLabels();

  strikeline::Ref<UITabContent> selectedContent_;
  strikeline::Ref<UITabLabel> selectedLabel_;
  strikeline::Ref<strikeline::RectTransform> labelContainer_;
  strikeline::Ref<strikeline::RectTransform> contentContainer_;
  std::vector<strikeline::Ref<UITabLabel>> tabLabels_;
  bool tabLabelsBuilt_ = false;
};
