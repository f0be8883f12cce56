// A label button of a tab strip. When selected its button takes selectScale
// and its image selectedColor while its text takes normalColor; when not,
// the other way round (the text and the image use opposite colours).
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UITabContent.h"

class UITabLabel : public strikeline::Behaviour {
  STRIKELINE_TYPE(UITabLabel)
 public:
  // Lookup name for UITab::GetTabLabel(name); not the object's name.
  std::string name;
  strikeline::Ref<strikeline::Text> label;
  strikeline::Ref<UITabContent> tabContent;
  strikeline::Color normalColor{1, 1, 1, 1};
  strikeline::Color selectedColor{0, 0, 1, 1};
  strikeline::Vector2 normalScale{1, 1};
  strikeline::Vector2 selectScale{1, 1};
  // Called with this label when its button is clicked.
  std::function<void(UITabLabel*)> onClick;
  bool selected = false;

  void SetText(const std::string& text);
  bool Selected() const { return selected; }
  void SetSelected(bool value);

  strikeline::Button* Button();
  strikeline::Image* ImageBtn();

  void Awake() override;
  void OnEnable() override { SetSelected(selected); }

  static void Reflect(strikeline::TypeBuilder<UITabLabel>& t);

 private:
  strikeline::Ref<strikeline::Button> _button;
  strikeline::Ref<strikeline::Image> _imageBtn;
};
