/*
 * Keeps the live parameter values in a table keyed by name hash, filled once from the authored
 * list. Getters and setters go through Find, which builds the table if need be and gives null for
 * an unknown id or a different kind; a setter then does nothing and a getter returns zero or
 * false.
 */
#include "engine/render/Animator.h"

#include <cmath>
#include <cstdint>

#include "engine/core/FieldCodec.h"

namespace strikeline {

int Animator::StringToHash(const std::string& name) {
  uint32_t h = 2166136261u;
  // Bytes are read as unsigned so that characters above 127 are not sign-extended into the hash.
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

void Animator::Awake() { Build(); }

void Animator::Build() {
  if (built_) return;
  built_ = true;
  // Later edits to the parameters list do not reach the table. If two names share a hash, the last
  // one wins.
  for (const auto& p : parameters) values_[StringToHash(p.name)] = Value{p.name, p.kind, p.value, 0};
}

Animator::Value* Animator::Find(int id, const char* kind) {
  // Building here lets other objects use parameters before Awake has run.
  Build();
  auto it = values_.find(id);
  return it != values_.end() && it->second.kind == kind ? &it->second : nullptr;
}
const Animator::Value* Animator::Find(int id, const char* kind) const {
  // The cast is needed because even a read may be the first call and fill the table.
  return const_cast<Animator*>(this)->Find(id, kind);
}

void Animator::SetTrigger(int id) {
  if (Value* v = Find(id, "Trigger")) {
    v->value = 1;
    // Setting a trigger that is still set counts again, though ConsumeTrigger takes it only once.
    v->setCount += 1;
  }
}
void Animator::ResetTrigger(int id) {
  if (Value* v = Find(id, "Trigger")) v->value = 0;
}
bool Animator::GetTrigger(int id) const {
  const Value* v = Find(id, "Trigger");
  return v && v->value != 0;
}
void Animator::SetFloat(int id, float value) {
  if (Value* v = Find(id, "Float")) v->value = value;
}
float Animator::GetFloat(int id) const {
  const Value* v = Find(id, "Float");
  return v ? v->value : 0.0f;
}
void Animator::SetInteger(int id, int value) {
  if (Value* v = Find(id, "Int")) v->value = static_cast<float>(value);
}
int Animator::GetInteger(int id) const {
  const Value* v = Find(id, "Int");
  // Values are stored as floats, so an authored 2.6 reads as 3.
  return v ? static_cast<int>(std::lround(v->value)) : 0;
}
void Animator::SetBool(int id, bool value) {
  if (Value* v = Find(id, "Bool")) v->value = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(int id) const {
  const Value* v = Find(id, "Bool");
  return v && v->value != 0;
}
bool Animator::HasParameter(int id) const {
  const_cast<Animator*>(this)->Build();
  return values_.count(id) != 0;
}
bool Animator::ConsumeTrigger(int id) {
  Value* v = Find(id, "Trigger");
  if (!v || v->value == 0) return false;
  v->value = 0;
  state_ = v->name;
  return true;
}
int Animator::TriggerCount(int id) const {
  const Value* v = Find(id, "Trigger");
  return v ? v->setCount : 0;
}

void AnimatorParameter::Reflect(TypeBuilder<AnimatorParameter>& t) {
  t.Field("name", &AnimatorParameter::name)
      .Field("kind", &AnimatorParameter::kind)
      .Field("value", &AnimatorParameter::value);
}

void Animator::Reflect(TypeBuilder<Animator>& t) {
  t.Field("parameters", &Animator::parameters).Field("speed", &Animator::speed);
}

}  // namespace strikeline
