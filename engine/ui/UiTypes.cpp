/*
 * Registers the UI's reflected types in one hand-kept list.
 */
#include "engine/ui/UiTypes.h"

#include "engine/core/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GameEvents.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIAnimatedElement.h"
#include "engine/ui/UISounds.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace strikeline {

// A new UI type has to be added here by hand, along with its header above.
void RegisterUiTypes() {
  RegisterType<RectTransform>();
  RegisterType<Canvas>();
  RegisterType<CanvasGroup>();
  RegisterType<RectMask2D>();
  RegisterType<Image>();
  RegisterType<Text>();
  RegisterType<Button>();
  RegisterType<KeyShortcut>();
  RegisterType<Toggle>();
  RegisterType<InputField>();
  RegisterType<UIAnimatedElement>();
  RegisterType<GameEventListener>();
  // An asset rather than a component. Its UISound entries are records reached through the `sounds`
  // field, so they have no line of their own here.
  RegisterType<UISoundDatabase>();
  RegisterType<VerticalLayoutGroup>();
  RegisterType<GridLayoutGroup>();
}

}  // namespace strikeline
