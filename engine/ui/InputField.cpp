/*
 * Registers the typed text as the input box's reflected field.
 */
#include "engine/ui/InputField.h"

#include "engine/core/FieldCodec.h"

namespace strikeline {

void InputField::Reflect(TypeBuilder<InputField>& t) { t.Field("text", &InputField::text); }

}  // namespace strikeline
