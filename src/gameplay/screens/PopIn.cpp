#include "gameplay/screens/PopIn.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void PopIn::OnEnable() {
  if (tween_) tween_->Kill();
  transform().SetLocalScale({0, 0, 1});
  tween_ = strikeline::Tweens::Scale(transform(), strikeline::Vector3(1, 1, 1), duration)
               ->SetEase(strikeline::Ease::OutBack);
}

void PopIn::OnDisable() {
  // Shown again later, it starts from nothing; hidden now, it stays whole.
  if (tween_) tween_->Kill();
  tween_ = nullptr;
  transform().SetLocalScale({1, 1, 1});
}

void PopIn::Reflect(strikeline::TypeBuilder<PopIn>& t) { t.Field("duration", &PopIn::duration); }
