// The tap and release zones: both recognise the character by the
// MainCharacter on the object of the collider that crossed them.
#include "engine/physics/Collider.h"
#include "gameplay/MainCharacter.h"
#include "gameplay/ReleaseZone.h"
#include "gameplay/TapZone.h"

namespace {
MainCharacter* CharacterOf(strikeline::Collider* other) {
  return other ? other->gameObject().GetComponent<MainCharacter>() : nullptr;
}
}  // namespace

void TapZone::OnTriggerEnter(strikeline::Collider* other) {
  if (MainCharacter* c = CharacterOf(other)) c->OnInTapZone();
}
void TapZone::OnTriggerExit(strikeline::Collider* other) {
  if (MainCharacter* c = CharacterOf(other)) c->OnOutTapZone();
}
void ReleaseZone::OnTriggerEnter(strikeline::Collider* other) {
  if (MainCharacter* c = CharacterOf(other)) c->OnInReleaseZone();
}
void ReleaseZone::OnTriggerExit(strikeline::Collider* other) {
  if (MainCharacter* c = CharacterOf(other)) c->OnOutReleaseZone();
}
