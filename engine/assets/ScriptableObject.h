// Base of configuration assets: authored data loaded from a JSON file of the
// resource store, once per run, by class name or path.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace strikeline {

class ScriptableObject : public Object {
 public:
  static const char* TypeName() { return "ScriptableObject"; }
  // Runs once after the asset's fields have been read.
  virtual void OnLoaded() {}
  // The fields the file must give: a missing one is an error naming it, where
  // its default (an empty list) would pass unnoticed.
  virtual std::vector<const char*> RequiredFields() const { return {}; }
};

}  // namespace strikeline
