// Which collider pairs touch, step by step, and the enter and exit reports
// that follow from comparing one step's pairs with the last one's. A pair
// stays in the table while it touches, so a step costs a look-up per pair,
// not a new table.
#pragma once

#include <cstdint>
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
    bool began = false;                  // on this step: its contacts and impulse are gathered
    std::vector<ContactPoint> contacts;  // of the step it began
    Vector3 impulse{0, 0, 0};            // on a, the step it began
    Vector3 relativeVelocity{0, 0, 0};   // b's velocity minus a's, as of the last step it touched
    uint64_t seen = 0;                   // the last step it touched
  };

  // The pair for two colliders on this step, made when it begins; `first`
  // tells whether this is the step's first sight of it.
  Touch& Touching(Collider& x, Rigidbody* xBody, Collider& y, Rigidbody* yBody, bool trigger, bool& first);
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

  std::map<Key, Touch> touches_;  // of the last step, then of this one as it is collected
  std::vector<Touch> forgotten_;
  uint64_t step_ = 1;
  // The pair of the last look-up: a manifold's points mostly belong to one.
  Key lastKey_{0, 0, false};
  Touch* last_ = nullptr;
};

}  // namespace strikeline::detail
