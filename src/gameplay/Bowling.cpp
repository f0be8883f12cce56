#include "gameplay/Bowling.h"

#include "engine/physics/Collision.h"
#include "framework/audio/SfxPlayer.h"
#include "gameplay/MainCharacter.h"

using namespace strikeline;

strikeline::Rigidbody* Bowling::Rigidbody() {
  if (!_rigidbody) _rigidbody = GetComponent<strikeline::Rigidbody>();
  return _rigidbody.get();
}

void Bowling::OnEnable() {
  if (strikeline::Rigidbody* body = Rigidbody()) body->Sleep();
}

// The pin's sound player with its own sound; a plain source otherwise.
void Bowling::PlaySound() {
  if (SfxPlayer* player = GetComponent<SfxPlayer>())
    player->Play("");
  else if (AudioSource* s = GetComponent<AudioSource>())
    s->Play();
}

void Bowling::OnCollisionEnter(const Collision& collision) {
  if (collided || hit) return;
  GameObject* other = collision.gameObject();
  if (!other) return;
  if (MainCharacter* c = other->GetComponentInParent<MainCharacter>()) {
    if (strikeline::Rigidbody* body = Rigidbody()) {
      body->WakeUp();
      Vector3 away = transform().position() - c->transform().position();
      // Keeps the push horizontal, whatever the height difference between character and pin.
      away.y = 0;
      if (c->Force() != 0) body->AddForce(Vec3::Normalized(away) * c->Force(), ForceMode::Impulse);
    }
    PlaySound();
    collided = true;
  } else if (other->GetComponent<Bowling>()) {
    // Pin against pin only makes a sound; collided stays false, so the character can still push
    // this pin later.
    PlaySound();
  }
}

bool Bowling::HasFallen() {
  const Vector3 up = Vec3::Normalized(transform().up());
  if (glm::dot(up, Vec3::up) < kFallenUpDot) return true;
  strikeline::Rigidbody* body = Rigidbody();
  return body && body->speed() > kFallenSpeed;
}

// The state each physics step left (the frame's LateUpdate sees only the
// last), so a shove is seen at any frame rate.
void Bowling::FixedUpdate() {
  if (!hit && HasFallen()) fellInStep_ = true;
}

void Bowling::LateUpdate() {
  if (hit || !(fellInStep_ || HasFallen())) return;
  hit = true;
  if (onHit) onHit(this);
}
