/*
 * Turns clicks on the label's button into calls of onClick and paints the selected state on
 * button, text and image. The component does not change its own selection on a click; whoever sets
 * onClick does that through SetSelected.
 */
#include "framework/ui/UITabLabel.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"

strikeline::Button* UITabLabel::Button() {
  // Looked up on first use rather than in Awake, so SetSelected also works on a label that has not
  // been awakened yet.
  if (!_button) _button = GetComponent<strikeline::Button>();
  return _button.get();
}

strikeline::Image* UITabLabel::ImageBtn() {
  if (!_imageBtn) _imageBtn = GetComponent<strikeline::Image>();
  return _imageBtn.get();
}

void UITabLabel::Awake() {
  if (auto* b = Button()) {
    strikeline::Ref<UITabLabel> self(this);
    b->onClick += [self] {
      // onClick is read at the time of the click, so a handler assigned or replaced after Awake
      // takes effect.
      if (self && self->onClick) self->onClick(self.get());
    };
  }
}

void UITabLabel::SetText(const std::string& text) {
  if (auto* l = label.get()) l->text = text;
}

void UITabLabel::SetSelected(bool value) {
  selected = value;
  if (auto* b = Button()) {
    const strikeline::Vector2 s = value ? selectScale : normalScale;
    b->transform().SetLocalScale(strikeline::Vector3(s.x, s.y, 0));
  }
  if (auto* l = label.get()) l->color = value ? normalColor : selectedColor;
  if (auto* i = ImageBtn()) i->color = value ? selectedColor : normalColor;
}

void UITabLabel::Reflect(strikeline::TypeBuilder<UITabLabel>& t) {
  t.Field("name", &UITabLabel::name)
      .Field("label", &UITabLabel::label)
      .Field("tabContent", &UITabLabel::tabContent)
      .Field("normalColor", &UITabLabel::normalColor)
      .Field("selectedColor", &UITabLabel::selectedColor)
      .Field("normalScale", &UITabLabel::normalScale)
      .Field("selectScale", &UITabLabel::selectScale)
      .Field("selected", &UITabLabel::selected);
}
