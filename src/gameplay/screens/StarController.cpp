/*
 * Reveals the star row as a chain: SetStar stores the limit and shows the first star, and each
 * PlayStar call schedules the next through the executer made in Awake.
 */
#include "gameplay/screens/StarController.h"

#include "engine/core/FieldCodec.h"

void StarController::Awake() { executer = std::make_unique<LateExe::Executer>(this); }

void StarController::OnEnable() {
  for (auto& s : stars)
    if (s) s->SetActive(false);
}

void StarController::SetStar(int star) {
  maxStar = star;
  PlayStar(1);
}

void StarController::PlayStar(int star) {
  // Ends the chain at the row's end: with 3 stars and maxStar 5, the call for star 4 returns here.
  if (star < 1 || static_cast<int>(stars.size()) < star) return;
  if (auto* s = stars[star - 1].get()) s->SetActive(true);
  if (star < maxStar) executer->DelayExecute(kStarGap, [this, star] { PlayStar(star + 1); });
}

void StarController::Reflect(strikeline::TypeBuilder<StarController>& t) {
  t.Field("stars", &StarController::stars).Field("maxStar", &StarController::maxStar);
}
