// Base of the widgets a player presses (Button, Toggle): whether it takes
// presses, and the graphic that shows it.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace strikeline {

class Image;

class Selectable : public Behaviour {
 public:
  static const char* TypeName() { return "Selectable"; }

  bool interactable = true;
  Ref<Graphic> targetGraphic;
  // A named UI sound played on a press that is taken (empty: none).
  std::string clickSound;

  // Interactable, enabled, active, and not locked by a canvas group.
  bool isInteractable() const;
  // The target graphic as an image (none when it is not one); when no target
  // graphic is set, the image on the same object.
  Image* image() const;
  void SetImage(Image* image);

 protected:
  void PlayClickSound() const;
};

}  // namespace strikeline
