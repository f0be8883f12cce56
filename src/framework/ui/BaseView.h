// Common base of views and dialogs: a screen with a registration name that
// is shown and hidden through its animated element (UIAnimatedElement on the
// same object). Concrete screens override OnWillShow / OnWillHide.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIAnimatedElement.h"

class BaseView : public strikeline::Behaviour {
 public:
  static const char* TypeName() { return "BaseView"; }
  using Params = std::vector<std::any>;

  // Registration name ("MainMenu", "Ingame", ...), not the object's name.
  std::string name;
  // Shown when registered; otherwise hidden at once.
  bool showOnLoad = false;
  // Stays up when another view is shown over it.
  bool showAlways = false;

  virtual void OnWillShow(const Params& params) = 0;
  virtual void OnWillHide() = 0;
  // Activates the object, calls OnWillShow, then starts the animated show.
  virtual void Show(const Params& params);
  // OnWillHide, then the animated (or instant) hide. The object is left to
  // the element (which deactivates it once hidden).
  void Hide() { Hide(false); }
  void Hide(bool instantHide);

  // The animated element on the same object, fetched on first use; none when
  // the screen has none (it is then shown and hidden by its active state).
  strikeline::UIAnimatedElement* uiElement();

 protected:
  BaseView() = default;
  // The creation hook; screens that override it call it first.
  void Awake() override {}

  template <class T>
  static void ReflectBase(strikeline::TypeBuilder<T>& t) {
    t.Field("name", &BaseView::name)
        .Field("showOnLoad", &BaseView::showOnLoad)
        .Field("showAlways", &BaseView::showAlways);
  }

 private:
  strikeline::Ref<strikeline::UIAnimatedElement> uiElement_;
};
