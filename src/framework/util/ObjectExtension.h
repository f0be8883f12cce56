// Child handling of scene objects.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Objects.h"

class ObjectExtension {
 public:
  // Destroys the direct children at the end of the frame (until then they are still children).
  static void RemoveAllChildren(strikeline::Transform& transform);
  static void RemoveAllChildren(strikeline::GameObject& object) { RemoveAllChildren(object.transform()); }
  static void RemoveAllChildren(strikeline::Component& component) { RemoveAllChildren(component.transform()); }

  // The direct children, in order.
  static std::vector<strikeline::GameObject*> FindAllChildren(strikeline::GameObject& object);
  // The first direct child with that object name, or null.
  static strikeline::GameObject* FindChild(strikeline::GameObject& object, const std::string& name);
  // The T on the component's own object, else the first active T among its descendants.
  template <class T>
  static T* FindComponent(strikeline::Component& component) {
    if (T* own = component.GetComponent<T>()) return own;
    return component.GetComponentInChildren<T>(false);
  }
};
