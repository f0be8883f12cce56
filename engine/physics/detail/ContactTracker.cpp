/*
 * Turns the touching pairs gathered during a physics step into enter and exit calls on the
 * behaviours of both sides. Touching stamps a pair with the current step number while contacts are
 * collected. EndStep then takes an old stamp as an exit and a pair that began this step as an
 * enter, and calls game code only once the table is settled. Forget may run at any point between,
 * even from a handler, and parks its pairs for the next EndStep.
 */
#include "engine/physics/detail/ContactTracker.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace strikeline::detail {

ContactTracker::Touch& ContactTracker::Touching(Collider& x, Rigidbody* xBody, Collider& y, Rigidbody* yBody,
                                                bool trigger, bool& first) {
  // Ordering by instance id gives (x, y) and (y, x) the same key: ids 9 and 4 become a = 4, b = 9,
  // and the bodies swap along with their colliders.
  const bool xFirst = x.GetInstanceID() < y.GetInstanceID();
  Collider& a = xFirst ? x : y;
  Collider& b = xFirst ? y : x;
  Rigidbody* aBody = xFirst ? xBody : yBody;
  Rigidbody* bBody = xFirst ? yBody : xBody;
  const Key key{a.GetInstanceID(), b.GetInstanceID(), trigger};
  // Inserting into a std::map leaves its other elements in place, so the cached pointer holds
  // until an erase; Forget and EndStep clear it for that reason.
  Touch* t = last_ && key == lastKey_ ? last_ : nullptr;
  if (!t) {
    auto it = touches_.find(key);
    if (it == touches_.end()) {
      Touch made;
      made.a = {&a, aBody};
      made.b = {&b, bBody};
      made.trigger = trigger;
      made.began = true;
      it = touches_.emplace(key, std::move(made)).first;
    }
    t = &it->second;
    lastKey_ = key;
    last_ = t;
  }
  // A new pair has seen 0 while step_ starts at 1, so its first sighting always counts as first.
  first = t->seen != step_;
  if (first) {
    if (t->seen != 0) {  // went on from the last step; its bodies may have changed since
      t->began = false;
      if (t->a.body.get() != aBody) t->a.body = aBody;
      if (t->b.body.get() != bBody) t->b.body = bBody;
    }
    t->seen = step_;
  }
  return *t;
}

void ContactTracker::Forget(const Collider& c) {
  last_ = nullptr;
  for (auto it = touches_.begin(); it != touches_.end();) {
    if (it->second.a.collider.get() == &c || it->second.b.collider.get() == &c) {
      forgotten_.push_back(std::move(it->second));
      it = touches_.erase(it);
    } else {
      ++it;
    }
  }
}

void ContactTracker::EndStep() {
  last_ = nullptr;
  std::vector<Touch> exits = std::move(forgotten_);
  forgotten_.clear();
  // Keys, not iterators, because a handler may reach Forget and erase entries before their turn
  // comes.
  std::vector<Key> enters;
  for (auto it = touches_.begin(); it != touches_.end();) {
    if (it->second.seen != step_) {
      exits.push_back(std::move(it->second));
      it = touches_.erase(it);
      continue;
    }
    if (it->second.began) enters.push_back(it->first);
    ++it;
  }
  ++step_;

  // Handlers may disable colliders (which forgets their pairs) or destroy
  // objects; each report re-checks what it needs.
  for (const Touch& t : exits) Report(t, false);
  for (const Key& key : enters) {
    auto it = touches_.find(key);
    if (it == touches_.end()) continue;  // ended by an earlier handler
    // A copy, since Forget would move the entry's contents away while the report still reads them.
    const Touch t = it->second;
    Report(t, true);
  }
}

void ContactTracker::Report(const Touch& t, bool enter) {
  ReportSide(t.a, t.b, t, enter, true);
  ReportSide(t.b, t.a, t, enter, false);
}

void ContactTracker::ReportSide(const Side& self, const Side& other, const Touch& t, bool enter, bool selfIsA) {
  if (!self.collider || !other.collider) return;
  std::vector<Ref<GameObject>> objects{&self.collider->gameObject()};
  // A body on another object, such as a parent, gets the report too; one on the collider's own
  // object is not told twice.
  if (Rigidbody* body = self.body.get(); body && &body->gameObject() != objects[0].get())
    objects.emplace_back(&body->gameObject());

  Collision collision;
  if (!t.trigger) {
    collision.collider = other.collider;
    collision.rigidbody = other.body;
    // Stored values are seen from side a, so side b gets them negated: (0, -3, 0) for a becomes
    // (0, 3, 0) for b.
    collision.relativeVelocity = selfIsA ? t.relativeVelocity : -t.relativeVelocity;
    if (enter) {
      collision.impulse = selfIsA ? t.impulse : -t.impulse;
      collision.contacts = t.contacts;
      if (!selfIsA)
        for (ContactPoint& p : collision.contacts) {
          p.normal = -p.normal;
          std::swap(p.thisCollider, p.otherCollider);
        }
    }
  }

  for (const Ref<GameObject>& objectRef : objects) {
    GameObject* object = objectRef.get();
    if (!object || object->destroyRequested() || !object->activeInHierarchy()) continue;
    // Refs are gathered before any call, as a handler may change the object's components during
    // the loop.
    std::vector<Ref<Behaviour>> receivers;
    for (Behaviour* b : object->GetComponents<Behaviour>()) receivers.emplace_back(b);
    for (const Ref<Behaviour>& receiver : receivers) {
      Behaviour* b = receiver.get();
      Collider* otherCollider = other.collider.get();
      if (!otherCollider) return;
      if (!b || !b->awoken()) continue;
      if (t.trigger) {
        if (enter)
          detail::SafeCall(*b, "OnTriggerEnter", [&] { b->OnTriggerEnter(otherCollider); });
        else
          detail::SafeCall(*b, "OnTriggerExit", [&] { b->OnTriggerExit(otherCollider); });
      } else {
        if (enter)
          detail::SafeCall(*b, "OnCollisionEnter", [&] { b->OnCollisionEnter(collision); });
        else
          detail::SafeCall(*b, "OnCollisionExit", [&] { b->OnCollisionExit(collision); });
      }
    }
  }
}

}  // namespace strikeline::detail
