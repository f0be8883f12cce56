// A text entry box: the text typed so far.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace strikeline {

class InputField : public Behaviour {
  STRIKELINE_TYPE(InputField)
 public:
  std::string text;
  static void Reflect(TypeBuilder<InputField>& t);
};

}  // namespace strikeline
