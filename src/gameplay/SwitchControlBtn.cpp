/*
 * Shows the button only when cheats are enabled and keeps its label in step with the control mode.
 * Awake hooks it to the broker's control event and to its own button; a click flips the mode on
 * the game manager and then refreshes the label.
 */
#include "gameplay/SwitchControlBtn.h"

#include "_Core/Scripts/Features/ConstantDefine.h"
#include "engine/core/FieldCodec.h"
#include "engine/ui/Button.h"
#include "gameplay/GameBroker.h"
#include "gameplay/GameManager.h"

void SwitchControlBtn::Awake() {
  // Both callbacks test this reference before use, since they can outlive the button.
  const strikeline::Ref<SwitchControlBtn> self(this);
  ConstantDefine* constants = ConstantDefine::Ins();
  gameObject().SetActive(constants && constants->cheatEnabled);
  // The only listener: the mode is shown by this button alone.
  if (GameBroker* broker = GameBroker::Ins()) {
    broker->onControlUpdated.Clear();
    broker->onControlUpdated += [self](int control) {
      if (self) self->OnControlUpdated(control);
    };
  }
  if (auto* button = GetComponent<strikeline::Button>())
    button->onClick += [self] {
      if (self) self->OnClick();
    };
}

void SwitchControlBtn::OnControlUpdated(int control) {
  if (controlText) controlText->text = control != 0 ? "Line Control" : "Swing Control";
}

void SwitchControlBtn::OnClick() {
  ::GameManager* gm = GameBroker::InsOrThrow().GameManager();
  if (!gm) return;
  gm->SetControlUsed((gm->ControlUsed() + 1) % 2);
  OnControlUpdated(gm->ControlUsed());
}

void SwitchControlBtn::Reflect(strikeline::TypeBuilder<SwitchControlBtn>& t) {
  t.Field("controlText", &SwitchControlBtn::controlText);
}
