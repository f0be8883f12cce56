// Making, finding and destroying scene objects in the current runtime.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace strikeline {

// A deep copy of `source` and its descendants in the active scene. Handles
// that point inside the copied tree are re-pointed to the copy; others are
// kept. Hooks of the copy run at once when it is active. With a parent, the
// copy keeps the source's local pose under it.
GameObject* Instantiate(const GameObject& source, Transform* parent = nullptr);
// The same, placed at a world pose.
GameObject* Instantiate(const GameObject& source, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

// Copies the component's object and returns the matching component of the copy.
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& source, Vector3 position, Quaternion rotation,
                                                        Transform* parent = nullptr);
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& source, Transform* parent = nullptr);

// Destroyed at the end of the frame; handles read as none after that.
void Destroy(Object* object);
template <class T>
void Destroy(const Ref<T>& ref) {
  Destroy(static_cast<Object*>(ref.get()));
}
void DestroyImmediate(Object* object);

// Keeps the object's root (and everything under it) across scene changes.
void DontDestroyOnLoad(GameObject& object);

// Components on active scene objects, in creation order.
template <class T>
std::vector<T*> FindObjectsOfType() {
  std::vector<T*> out;
  for (auto& g : Runtime::Current().objects())
    if (!g->isAsset() && !g->destroyRequested() && g->activeInHierarchy())
      for (T* c : g->GetComponents<T>()) out.push_back(c);
  return out;
}
template <class T>
T* FindObjectOfType() {
  for (auto& g : Runtime::Current().objects())
    if (!g->isAsset() && !g->destroyRequested() && g->activeInHierarchy())
      if (T* c = g->GetComponent<T>()) return c;
  return nullptr;
}

namespace detail {
// Copies several trees at once, so handles between them are re-pointed too:
// structure of all, then fields of all, then `place` on each copy, then hooks.
// Asset copies go in no scene and get no hooks.
std::vector<GameObject*> CloneForest(const std::vector<const GameObject*>& sources, Transform* parent, bool asset,
                                     CloneMap& map, const std::function<void(GameObject&)>& place = {});
GameObject* CloneTree(const GameObject& source, Transform* parent, bool placeInWorld, Vector3 position,
                      Quaternion rotation, CloneMap& map);
}  // namespace detail

template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& source, Vector3 position, Quaternion rotation,
                                                        Transform* parent) {
  CloneMap map;
  detail::CloneTree(source.gameObject(), parent, true, position, rotation, map);
  return dynamic_cast<T*>(map.Find(&source));
}
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& source, Transform* parent) {
  CloneMap map;
  detail::CloneTree(source.gameObject(), parent, false, {}, {}, map);
  return dynamic_cast<T*>(map.Find(&source));
}

}  // namespace strikeline
