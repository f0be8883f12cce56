/*
 * Merges trigger and collision callbacks into two events, one for entering and one for leaving, so
 * listeners need not know which kind occurred. Contacts without an other object or a listener are
 * dropped.
 */
#include "gameplay/CollideDetector.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

using namespace strikeline;

Collider* CollideDetector::Own() {
  if (!_collider) _collider = GetComponent<Collider>();
  return _collider.get();
}
// False as well when the object has no collider.
bool CollideDetector::Active() { return Own() && Own()->enabled(); }
void CollideDetector::SetActive(bool on) {
  // Switches only the collider, not this component.
  if (Collider* c = Own()) c->SetEnabled(on);
}
void CollideDetector::OnTriggerEnter(Collider* other) {
  if (other && onObjectInCollider) onObjectInCollider(&other->gameObject());
}
void CollideDetector::OnTriggerExit(Collider* other) {
  if (other && onObjectOutCollider) onObjectOutCollider(&other->gameObject());
}
void CollideDetector::OnCollisionEnter(const Collision& collision) {
  if (collision.gameObject() && onObjectInCollider) onObjectInCollider(collision.gameObject());
}
void CollideDetector::OnCollisionExit(const Collision& collision) {
  if (collision.gameObject() && onObjectOutCollider) onObjectOutCollider(collision.gameObject());
}
