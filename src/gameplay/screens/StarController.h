// The star row of the result: stars appear one after another, 0.5 s apart in
// scaled game time, up to maxStar. The first star appears whatever maxStar
// is, 0 included (the layout decides whether the row is seen on a loss).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/deferred/Executer.h"

class StarController : public strikeline::Behaviour {
  STRIKELINE_TYPE(StarController)
 public:
  static constexpr float kStarGap = 0.5f;  // s between two stars

  std::vector<strikeline::Ref<strikeline::GameObject>> stars;  // in order
  std::unique_ptr<LateExe::Executer> executer;
  int maxStar = 0;

  // maxStar := star, then the animation from the first star.
  void SetStar(int star);
  // Shows star number `star` (from 1) and schedules the next up to maxStar.
  void PlayStar(int star);

  void Awake() override;
  // Every star starts hidden.
  void OnEnable() override;

  static void Reflect(strikeline::TypeBuilder<StarController>& t);
};
