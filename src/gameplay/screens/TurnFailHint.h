// A line on the in-game view that says why the turn just failed and what to
// do instead; it clears itself after a few seconds and when the view shows
// again for the next turn.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "gameplay/FailReason.h"

class GameBroker;

class TurnFailHint : public strikeline::Behaviour {
  STRIKELINE_TYPE(TurnFailHint)
 public:
  static constexpr float kShowSeconds = 2.5f;  // real time

  strikeline::Ref<strikeline::Text> hintText;  // none: the text on the same object
  // Optional: shown only while there is a hint, so the words stay readable over the lane's art.
  strikeline::Ref<strikeline::GameObject> backdrop;

  // The player's words for a reason; empty for none.
  static std::string TextFor(FailReason reason);
  void Show(FailReason reason);

  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(strikeline::TypeBuilder<TurnFailHint>& t);

 private:
  strikeline::Text* Label();
  void SetHint(const std::string& text);
  strikeline::Routine ClearLater();
  strikeline::Ref<GameBroker> broker_;
  strikeline::ListenerId listener_ = 0;
  strikeline::RoutineId clearing_;
};
