// The animation controller of a model as the game sees it: named parameters
// (trigger, float, int, bool) addressed by the hash of their name, authored
// with their defaults:
//   {"type": "Animator", "parameters": [
//     {"name": "Idle", "kind": "Trigger"}, {"name": "IdleCount", "kind": "Int", "value": 3}]}
// The small state model: a trigger stays set until the state model takes it
// (ConsumeTrigger, as a transition would) or the game resets it; `state` is
// the name of the last trigger taken. Setting an unknown parameter does nothing.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"

namespace strikeline {

struct AnimatorParameter {
  STRIKELINE_RECORD(AnimatorParameter)
 public:
  std::string name;
  std::string kind = "Float";  // "Trigger", "Float", "Int" or "Bool"
  float value = 0;             // default; whole for Int, 0/1 for Trigger and Bool

  static void Reflect(TypeBuilder<AnimatorParameter>& t);
};

class Animator : public Behaviour {
  STRIKELINE_TYPE(Animator)
 public:
  std::vector<AnimatorParameter> parameters;  // authored
  float speed = 1;                            // playback rate of the state model

  // A stable hash of a parameter name (FNV-1a, 32 bits).
  static int StringToHash(const std::string& name);

  void SetTrigger(int id);
  void ResetTrigger(int id);
  bool GetTrigger(int id) const;
  void SetFloat(int id, float value);
  float GetFloat(int id) const;
  void SetInteger(int id, int value);
  int GetInteger(int id) const;
  void SetBool(int id, bool value);
  bool GetBool(int id) const;
  bool HasParameter(int id) const;

  // Takes a set trigger (true) and makes it the current state.
  bool ConsumeTrigger(int id);
  const std::string& state() const { return state_; }
  // How many times each trigger has been set, for inspection.
  int TriggerCount(int id) const;

  void Awake() override;

  static void Reflect(TypeBuilder<Animator>& t);

 private:
  struct Value {
    std::string name;
    std::string kind;
    float value = 0;
    int setCount = 0;
  };
  Value* Find(int id, const char* kind);
  const Value* Find(int id, const char* kind) const;
  void Build();

  std::unordered_map<int, Value> values_;
  bool built_ = false;
  std::string state_;
};

}  // namespace strikeline
