// A panel of a tab strip. Panels that show data override SetContent.
#pragma once

#include <any>

#include "engine/core/Behaviour.h"

class UITabContent : public strikeline::Behaviour {
  STRIKELINE_TYPE(UITabContent)
 public:
  virtual void SetContent(const std::any& /*content*/) {}
  // Activates or deactivates the panel's object.
  void Show(bool show) { gameObject().SetActive(show); }
};
