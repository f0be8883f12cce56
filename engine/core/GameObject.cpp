/*
 * Keeps a scene object's active state, scene and component list consistent, and tells the runtime
 * when they change. The effective active state is cached per object and stamped with one global
 * version; raising that version makes every cached answer stale at once. Changes therefore follow
 * a fixed order: read the old state, change, raise the version, read the new state, and notify
 * only if the two differ.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"

namespace strikeline {

// Built on the first call and kept until the program ends, so the returned reference stays valid.
const TypeInfo& Object::GetType() const {
  static const TypeInfo info{"Object", {}, {}};
  return info;
}
const TypeInfo& Component::GetType() const {
  static const TypeInfo info{"Component", {}, {}};
  return info;
}
const TypeInfo& Behaviour::GetType() const {
  static const TypeInfo info{"Behaviour", {}, {}};
  return info;
}

Transform& Component::transform() const { return owner_->transform(); }

GameObject::GameObject() = default;
GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name) { return Runtime::Current().CreateObject(name); }

namespace {
// Starts at 1 because a new object's stamp is 0: its first query never matches and is computed.
uint64_t currentHierarchyVersion = 1;
}  // namespace

void GameObject::HierarchyChanged() { ++currentHierarchyVersion; }
uint64_t GameObject::hierarchyVersion() { return currentHierarchyVersion; }

bool GameObject::activeInHierarchy() const {
  if (!scene_) return false;
  if (activeVersion_ == currentHierarchyVersion) return activeCached_;
  bool active = true;
  for (const Transform* t = transform_; t && active; t = t->parent())
    if (!t->gameObject().activeSelf_) active = false;
  activeVersion_ = currentHierarchyVersion;
  activeCached_ = active;
  return active;
}

// Only a change of the effective state reaches the runtime. Switching on a child under an inactive
// parent changes its flag, but it was and remains inactive in the hierarchy, so no hook runs.
void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  HierarchyChanged();
  const bool nowActive = activeInHierarchy();
  if (wasActive != nowActive && runtime_) runtime_->OnActivationChanged(*this, nowActive);
}

// The owner is set and the component stored before the runtime hears of it, so code run from there
// can already reach the object and find the component.
Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->owner_ = this;
  components_.push_back(std::move(component));
  if (runtime_) runtime_->OnComponentAdded(*this, *c);
  return c;
}

Component* GameObject::AddComponent(const std::string& typeName) {
  const TypeInfo* type = TypeRegistry::Find(typeName);
  if (!type || !type->create) return nullptr;
  auto made = type->create();
  auto* c = dynamic_cast<Component*>(made.get());
  if (!c) return nullptr;
  // Ownership is given up only after the cast succeeded; a created object that is no component is
  // destroyed by `made` on the early return.
  made.release();
  return AddComponent(std::unique_ptr<Component>(c));
}

// The caller must pass the state from before the move, and the version must have been raised
// since, or the cached answer hides the change. The scene is passed on to inactive descendants
// too.
void GameObject::OnParentChanged(bool wasActiveInHierarchy) {
  Transform* p = transform_->parent();
  Scene* target = p ? p->gameObject().scene_ : scene_;
  if (target != scene_ || !p) {
    VisitHierarchy(true, [&](const GameObject& g) {
      const_cast<GameObject&>(g).scene_ = target;
      return true;
    });
  }
  // Moved under an active parent from an inactive one (or the other way): the
  // same hooks as switching it on or off.
  const bool nowActive = activeInHierarchy();
  if (wasActiveInHierarchy != nowActive && runtime_) runtime_->OnActivationChanged(*this, nowActive);
}

}  // namespace strikeline
