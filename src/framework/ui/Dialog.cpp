/*
 * Exposes to reflection just the fields that BaseView declares.
 */
#include "framework/ui/Dialog.h"

#include "engine/core/FieldCodec.h"

void Dialog::Reflect(strikeline::TypeBuilder<Dialog>& t) { ReflectBase(t); }
