// A scene object: a name, an active flag, a transform and its components.
// Objects belong to a scene (or, for loaded templates, to no scene: such
// asset objects never receive hooks and serve only as sources of copies).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"

namespace strikeline {

class Scene;
class Runtime;

class GameObject : public Object {
  STRIKELINE_TYPE(GameObject)
 public:
  // A new empty object in the active scene of the current runtime.
  static GameObject* Create(const std::string& name = "GameObject");
  ~GameObject() override;

  Transform& transform() const { return *transform_; }
  Scene* scene() const { return scene_; }
  bool isAsset() const { return scene_ == nullptr; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  // Called by the engine whenever an activation or a parent changes.
  static void HierarchyChanged();
  // Grows with every such change: what was found up or down the hierarchy
  // holds while it stays the same.
  static uint64_t hierarchyVersion();

  int layer = 0;
  std::string tag = "Untagged";
  bool hideInHierarchy = false;

  template <class T>
  T* AddComponent() {
    return static_cast<T*>(AddComponent(std::unique_ptr<Component>(new T())));
  }
  Component* AddComponent(std::unique_ptr<Component> component);
  // By registered type name; null when the name is not registered.
  Component* AddComponent(const std::string& typeName);

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // The object itself first, then descendants depth-first in hierarchy order;
  // inactive descendants only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitHierarchy(includeInactive, [&](const GameObject& g) {
      found = g.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitHierarchy(includeInactive, [&](const GameObject& g) {
      for (T* t : g.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent())
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  bool destroyRequested() const { return destroyRequested_; }

  // Depth-first over this object and its descendants; the visitor returns
  // false to stop.
  template <class F>
  void VisitHierarchy(bool includeInactive, F&& visit) const {
    VisitImpl(*this, includeInactive, true, visit);
  }

 private:
  friend class Runtime;
  friend class Transform;
  friend class Behaviour;
  GameObject();
  void OnParentChanged(bool wasActiveInHierarchy);
  template <class F>
  static bool VisitImpl(const GameObject& g, bool includeInactive, bool isStart, F& visit) {
    if (!isStart && !includeInactive && !g.activeSelf_) return true;
    if (!visit(g)) return false;
    for (Transform* c : g.transform_->children())
      if (!VisitImpl(c->gameObject(), includeInactive, false, visit)) return false;
    return true;
  }

  Runtime* runtime_ = nullptr;
  Scene* scene_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  // activeInHierarchy is asked for every behaviour at every hook; the answer is
  // kept until any object's activation or parent changes (HierarchyChanged).
  mutable uint64_t activeVersion_ = 0;
  mutable bool activeCached_ = false;
  bool destroyRequested_ = false;
};

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return owner_->GetComponentInParent<T>();
}

}  // namespace strikeline
