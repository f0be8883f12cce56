// A screen shown over whatever is up; it closes itself with Hide().
#pragma once

#include "framework/ui/BaseView.h"

class Dialog : public BaseView {
  STRIKELINE_TYPE(Dialog)
 public:
  void OnWillShow(const Params& /*params*/) override {}
  void OnWillHide() override {}

  static void Reflect(strikeline::TypeBuilder<Dialog>& t);
};
