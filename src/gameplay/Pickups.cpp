// The map pieces the character meets on the way: diamonds, the end area, water.
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "framework/audio/HapticManager.h"
#include "gameplay/Diamond.h"
#include "gameplay/EndArea.h"
#include "gameplay/Floating.h"
#include "gameplay/GameBroker.h"
#include "gameplay/GameManager.h"
#include "gameplay/MainCharacter.h"
#include "gameplay/Water.h"

using namespace strikeline;

namespace {
MainCharacter* CharacterOf(Collider* other) {
  return other ? other->gameObject().GetComponent<MainCharacter>() : nullptr;
}
}  // namespace

void Diamond::OnTriggerEnter(Collider* other) {
  MainCharacter* c = CharacterOf(other);
  if (!c) return;
  if (c->onGetDiamond) c->onGetDiamond(this);
  if (Collider* own = GetComponent<Collider>()) own->SetEnabled(false);
  if (MeshRenderer* mesh = GetComponentInChildren<MeshRenderer>()) mesh->SetEnabled(false);
  if (ParticleSystem* fx = GetComponentInChildren<ParticleSystem>()) fx->Play();
  if (AudioSource* sound = GetComponent<AudioSource>()) sound->Play();
}

void EndArea::OnTriggerEnter(Collider* other) {
  if (!CharacterOf(other)) return;
  if (::GameManager* gm = GameBroker::Ins()->GameManager()) gm->EndGame(3);
}

void Water::OnTriggerEnter(Collider* other) {
  if (!other) return;
  GameObject& object = other->gameObject();
  Floating* floating = object.GetComponent<Floating>();
  if (MainCharacter* c = object.GetComponent<MainCharacter>()) {
    if (floating && !floating->enabled()) {
      floating->SetEnabled(true);
      if (AudioSource* splash = GetComponent<AudioSource>()) splash->Play();
    }
    if (HapticManager* haptics = HapticManager::Ins()) haptics->DoHaptic(HapticTypes::LightImpact, false);
    if (c->animatorHandler) c->animatorHandler->SetSwim(true);
    return;
  }
  if (floating) floating->SetEnabled(true);
}
