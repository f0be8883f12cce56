/*
 * Registers a label's reflected fields, with the colour and pointer flag inherited from Graphic
 * listed beside its own.
 */
#include "engine/ui/Text.h"

#include "engine/core/FieldCodec.h"

namespace strikeline {

void Text::Reflect(TypeBuilder<Text>& t) {
  t.Field("color", &Text::color)
      .Field("raycastTarget", &Text::raycastTarget)
      .Field("text", &Text::text)
      .Field("fontSize", &Text::fontSize)
      .Field("alignment", &Text::alignment)
      .Field("bold", &Text::bold);
}

}  // namespace strikeline
