// Base of configuration assets: authored data loaded from a JSON file of the
// resource store, once per run, by class name or path.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace strikeline {

class ScriptableObject : public Object {
 public:
  static const char* TypeName() { return "ScriptableObject"; }
  // Runs once after the asset's fields have been read.
  virtual void OnLoaded() {}
};

}  // namespace strikeline
