// A component with the engine's hooks, called in the frame order of Runtime:
// created (Awake) and enabled (OnEnable) at once when its object becomes
// active, Start before its first update, then FixedUpdate per physics step,
// Update, LateUpdate per frame; OnDisable / OnDestroy on the way out.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace strikeline {

class Collider;
struct Collision;

class Behaviour : public Component {
 public:
  const TypeInfo& GetType() const override;
  static const char* TypeName() { return "Behaviour"; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled and on an object that is active in the hierarchy of a scene.
  bool isActiveAndEnabled() const;

  // Starts a step-wise routine owned by this behaviour; it runs at once up
  // to its first wait. Routines stop when the behaviour is disabled, its
  // object deactivated or destroyed.
  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The frame loop stops calling a per-step hook that a behaviour does not
  // override: these mark it the first time they run (an override never needs
  // to call them).
  virtual void FixedUpdate() { unusedHooks_ |= kNoFixedUpdate; }
  virtual void Update() { unusedHooks_ |= kNoUpdate; }
  virtual void LateUpdate() { unusedHooks_ |= kNoLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  bool awoken() const { return awoken_; }
  bool started() const { return started_; }

 private:
  friend class GameObject;
  friend class Runtime;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  static constexpr unsigned char kNoFixedUpdate = 1, kNoUpdate = 2, kNoLateUpdate = 4;
  unsigned char unusedHooks_ = 0;
};

}  // namespace strikeline
