// Which collider pairs touch, step by step, and the enter and exit reports
// that follow from comparing one step's pairs with the last one's.
#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"

namespace strikeline::detail {

class ContactTracker {
 public:
  struct Side {
    Ref<Collider> collider;
    Ref<Rigidbody> body;
  };
  // One touching pair; `a` is the collider with the lower instance id and
  // the contact data is seen from it.
  struct Touch {
    Side a, b;
    bool trigger = false;
    std::vector<ContactPoint> contacts;
    Vector3 impulse{0, 0, 0};           // on a
    Vector3 relativeVelocity{0, 0, 0};  // b's velocity minus a's
  };

  // The pair of this step for two colliders, made on first use (`made` tells).
  Touch& Touching(Collider& x, Rigidbody* xBody, Collider& y, Rigidbody* yBody, bool trigger, bool& made);
  // Whether `c` is side a of `t`.
  static bool IsSideA(const Touch& t, const Collider& c) { return t.a.collider.get() == &c; }

  // Ends the step: reports the exits of pairs that were forgotten or no
  // longer touch, then the enters of pairs that began.
  void EndStep();
  // A collider left the world: its pairs end now and their exits are reported
  // at the next EndStep.
  void Forget(const Collider& c);

 private:
  using Key = std::tuple<int, int, bool>;
  static void Report(const Touch& t, bool enter);
  static void ReportSide(const Side& self, const Side& other, const Touch& t, bool enter, bool selfIsA);

  std::map<Key, Touch> previous_;
  std::map<Key, Touch> current_;
  std::vector<Touch> forgotten_;
};

}  // namespace strikeline::detail
