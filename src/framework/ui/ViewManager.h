// Placeholder of the view manager until the screens land: it records which
// view was asked for, with its parameters.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "framework/core/SingletonMono.h"

class ViewManager : public SingletonMono<ViewManager> {
  STRIKELINE_TYPE(ViewManager)
 public:
  void Show(const std::string& name) { ShowWithParams(name, {}); }
  void ShowWithParams(const std::string& name, std::vector<std::any> params) {
    shown.push_back(name);
    lastParams = std::move(params);
  }
  std::vector<std::string> shown;
  std::vector<std::any> lastParams;
};
