/*
 * Turns a failed turn's reason into a line of text with a backdrop. While enabled it listens to
 * the broker; Show writes the text and starts a coroutine that blanks it later. SetHint is the
 * single path for both, so text and backdrop change together.
 */
#include "gameplay/screens/TurnFailHint.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Objects.h"
#include "gameplay/GameBroker.h"

using namespace strikeline;

std::string TurnFailHint::TextFor(FailReason reason) {
  switch (reason) {
    case FailReason::TouchedTooEarly:
      return "TOO EARLY!\nWAIT FOR THE TAP ZONE";
    case FailReason::NoTouchInTapZone:
      return "TOO LATE!\nTOUCH IN THE TAP ZONE";
    case FailReason::HeldTooLong:
      return "HELD TOO LONG!\nLET GO IN THE RELEASE ZONE";
    case FailReason::LetGoEarly:
      return "WEAK LAUNCH!\nHOLD INTO THE RELEASE ZONE";
    case FailReason::None:
      break;
  }
  // The empty text makes SetHint hide the backdrop as well.
  return "";
}

Text* TurnFailHint::Label() { return hintText ? hintText.get() : GetComponent<Text>(); }

void TurnFailHint::SetHint(const std::string& text) {
  if (Text* label = Label()) label->text = text;
  if (GameObject* b = backdrop.get()) b->SetActive(!text.empty());
}

void TurnFailHint::OnEnable() {
  // Clears a hint left from before the view was hidden, since disabling stops the coroutine that
  // would have done it.
  SetHint("");
  // Only a broker that exists: a view made at the end of a scene must not make one.
  GameBroker* broker = FindObjectOfType<GameBroker>();
  if (!broker) return;
  broker_ = broker;
  listener_ = broker->onTurnFailed += [this](FailReason reason) { Show(reason); };
}

void TurnFailHint::OnDisable() {
  if (auto* broker = broker_.get(); broker && listener_) broker->onTurnFailed -= listener_;
  listener_ = 0;
}

void TurnFailHint::Show(FailReason reason) {
  if (!Label()) return;
  SetHint(TextFor(reason));
  // Without this, the previous hint's timer would blank the new one early.
  if (clearing_) StopCoroutine(clearing_);
  clearing_ = StartCoroutine(ClearLater());
}

// Stops with the behaviour, so `this` is alive at every resume.
Routine TurnFailHint::ClearLater() {
  // Real time, so a changed time scale does not stretch or shorten the hint.
  co_await WaitForSecondsRealtime{kShowSeconds};
  SetHint("");
  // Forgets the finished routine, so the next Show does not try to stop it.
  clearing_ = {};
}

void TurnFailHint::Reflect(strikeline::TypeBuilder<TurnFailHint>& t) {
  t.Field("hintText", &TurnFailHint::hintText).Field("backdrop", &TurnFailHint::backdrop);
}
