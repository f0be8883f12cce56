// A full-screen view: replaces the one before it and can go back to it.
#pragma once

#include <string>

#include "framework/ui/BaseView.h"

class View : public BaseView {
  STRIKELINE_TYPE(View)
 public:
  void OnWillShow(const Params& /*params*/) override {}
  void OnWillHide() override {}
  // The ViewManager's GoBack(), if there is one.
  virtual void GoBack();
  // The ViewManager's Show(name), if there is one.
  void GoToView(const std::string& viewName);
  // The DialogManager's Show(name), if there is one.
  void ShowDialog(const std::string& dialogName);

  static void Reflect(strikeline::TypeBuilder<View>& t);
};
