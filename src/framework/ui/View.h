// A full-screen view: replaces the one before it and can go back to it.
#pragma once

#include <string>

#include "framework/ui/BaseView.h"

class View : public BaseView {
  STRIKELINE_TYPE(View)
 public:
  void OnWillShow(const Params& /*params*/) override {}
  void OnWillHide() override {}
  // ViewManager::Ins()->GoBack().
  virtual void GoBack();
  // ViewManager::Ins()->Show(name).
  void GoToView(const std::string& viewName);
  // DialogManager::Ins()->Show(name).
  void ShowDialog(const std::string& dialogName);

  static void Reflect(strikeline::TypeBuilder<View>& t);
};
