/*
 * Exposes a sprite's texture name and tint to reflection for authoring.
 */
#include "engine/render/Sprite.h"

#include "engine/core/FieldCodec.h"

namespace strikeline {

void Sprite::Reflect(TypeBuilder<Sprite>& t) { t.Field("texture", &Sprite::texture).Field("color", &Sprite::color); }

}  // namespace strikeline
