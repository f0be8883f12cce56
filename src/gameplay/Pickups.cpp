// The map pieces the character meets on the way: diamonds, the end area, water.
#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Objects.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/HapticManager.h"
#include "framework/util/DOTweenExt.h"
#include "gameplay/Diamond.h"
#include "gameplay/EndArea.h"
#include "gameplay/Floating.h"
#include "gameplay/GameBroker.h"
#include "gameplay/GameManager.h"
#include "gameplay/MainCharacter.h"
#include "gameplay/Water.h"
#include "gameplay/screens/CoinUpdator.h"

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
  if (MeshRenderer* mesh = GetComponentInChildren<MeshRenderer>())
    if (!JumpToCounter(*mesh)) mesh->SetEnabled(false);
  if (ParticleSystem* fx = GetComponentInChildren<ParticleSystem>()) fx->Play();
  if (AudioSource* sound = GetComponent<AudioSource>()) sound->Play();
}

namespace {
// How far in front of the camera the gem ends, metres: close enough to read
// as being at the counter, far enough not to be cut by the near plane.
constexpr float kCounterDepth = 2.5f;
}  // namespace

// Only the look: the gem has no collider, so the run goes on the same. The
// jump is made in the camera's frame (the gem rides with the camera, a proxy
// carries the path), so it ends on the counter while the camera follows the run.
bool Diamond::JumpToCounter(MeshRenderer& gem) {
  if (!jumpToCounter || jumpDuration <= 0) return false;
  Camera* camera = Camera::main();
  CoinUpdator* counter = FindObjectOfType<CoinUpdator>();
  RectTransform* rect = counter ? counter->GetComponent<RectTransform>() : nullptr;
  if (!camera || !rect) return false;
  // The counter's icon where it has one, else the counter itself.
  const Image* icon = counter->GetComponentInChildren<Image>();
  const Rect target = icon && icon->rectTransform() ? icon->rectTransform()->GetWorldRect() : rect->GetWorldRect();
  const Ray ray = camera->ScreenPointToRay(target.center());
  // The world height that covers the target's height on the screen at kCounterDepth.
  const float endHeight = target.height * 2 * kCounterDepth * std::tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad) /
                          std::max(1.0f, static_cast<float>(Camera::screenHeight()));
  const float height = gem.WorldBounds().size().y;
  const float endScale = height > 0 ? std::min(1.0f, endHeight / height) : 0.5f;
  Transform& view = camera->transform();
  Transform& g = gem.transform();
  const Vector3 aim = view.InverseTransformPoint(ray.origin + ray.direction * kCounterDepth);
  g.SetParent(&view, true);
  GameObject* proxy = GameObject::Create("DiamondJump");
  proxy->transform().SetPosition(g.localPosition());
  Ref<Transform> gemRef(&g);
  Ref<GameObject> proxyRef(proxy);
  Tweens::Scale(g, g.localScale() * endScale, jumpDuration);
  DOTweenExt::DOJump3D(proxy->transform(), aim, jumpDuration, Vector3(0))
      ->OnUpdate([gemRef, proxyRef] {
        if (gemRef && proxyRef) gemRef->SetLocalPosition(proxyRef->transform().position());
      })
      ->OnKill([gemRef, proxyRef] {
        if (proxyRef) Destroy(proxyRef.get());
        if (gemRef) Destroy(&gemRef->gameObject());
      });
  return true;
}

void EndArea::OnTriggerEnter(Collider* other) {
  if (!CharacterOf(other)) return;
  if (::GameManager* gm = GameBroker::InsOrThrow().GameManager()) gm->EndGame(3);
}

void Water::OnTriggerEnter(Collider* other) {
  if (!other) return;
  GameObject& object = other->gameObject();
  Floating* floating = object.GetComponent<Floating>();
  if (MainCharacter* c = object.GetComponent<MainCharacter>()) {
    // The splash belongs to the moment floating is switched on: if Floating is already enabled, or
    // absent, no splash plays. The haptic and the swim animation follow on every entry of the
    // character.
    if (floating && !floating->enabled()) {
      floating->SetEnabled(true);
      if (AudioSource* splash = GetComponent<AudioSource>()) splash->Play();
    }
    if (HapticManager* haptics = HapticManager::Ins()) haptics->DoHaptic(HapticTypes::LightImpact, false);
    if (c->animatorHandler) c->animatorHandler->SetSwim(true);
    return;
  }
  // Other bodies just start to float, without sound or haptic.
  if (floating) floating->SetEnabled(true);
}

void Diamond::Reflect(strikeline::TypeBuilder<Diamond>& t) {
  t.Field("jumpToCounter", &Diamond::jumpToCounter).Field("jumpDuration", &Diamond::jumpDuration);
}
