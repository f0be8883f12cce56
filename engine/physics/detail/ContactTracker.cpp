#include "engine/physics/detail/ContactTracker.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace strikeline::detail {

ContactTracker::Touch& ContactTracker::Touching(Collider& x, Rigidbody* xBody, Collider& y, Rigidbody* yBody,
                                                bool trigger, bool& made) {
  const bool xFirst = x.GetInstanceID() < y.GetInstanceID();
  Collider& a = xFirst ? x : y;
  Collider& b = xFirst ? y : x;
  const Key key{a.GetInstanceID(), b.GetInstanceID(), trigger};
  auto it = current_.find(key);
  made = it == current_.end();
  if (made) {
    Touch t;
    t.a = {&a, xFirst ? xBody : yBody};
    t.b = {&b, xFirst ? yBody : xBody};
    t.trigger = trigger;
    it = current_.emplace(key, std::move(t)).first;
  }
  return it->second;
}

void ContactTracker::Forget(const Collider& c) {
  for (auto it = previous_.begin(); it != previous_.end();) {
    if (it->second.a.collider.get() == &c || it->second.b.collider.get() == &c) {
      forgotten_.push_back(std::move(it->second));
      it = previous_.erase(it);
    } else {
      ++it;
    }
  }
}

void ContactTracker::EndStep() {
  std::vector<Touch> exits = std::move(forgotten_);
  forgotten_.clear();
  for (auto& [key, touch] : previous_)
    if (!current_.contains(key)) exits.push_back(std::move(touch));
  std::vector<Key> enters;
  for (auto& [key, touch] : current_)
    if (!previous_.contains(key)) enters.push_back(key);
  previous_ = std::move(current_);
  current_.clear();

  // Handlers may disable colliders (which forgets their pairs) or destroy
  // objects; each report re-checks what it needs.
  for (const Touch& t : exits) Report(t, false);
  for (const Key& key : enters) {
    auto it = previous_.find(key);
    if (it == previous_.end()) continue;  // ended by an earlier handler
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
  if (Rigidbody* body = self.body.get(); body && &body->gameObject() != objects[0].get())
    objects.emplace_back(&body->gameObject());

  Collision collision;
  if (!t.trigger) {
    collision.collider = other.collider;
    collision.rigidbody = other.body;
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
