// A part of a scene object. Components are created by their object
// (GameObject::AddComponent) and destroyed with it or by Object destroy.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

namespace strikeline {

class GameObject;
class Transform;
class Runtime;

class Component : public Object {
 public:
  const TypeInfo& GetType() const override;
  static const char* TypeName() { return "Component"; }

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

 private:
  friend class GameObject;
  friend class Runtime;
  GameObject* owner_ = nullptr;
};

}  // namespace strikeline
