/*
 * Deep-copies trees of game objects in passes that share one CloneMap and one list of component
 * pairs. The first pass builds inactive copies and fills both, the second copies fields with the
 * finished map, and the last ones place the copies and restore their active flags. The Instantiate
 * overloads are thin wrappers that supply a fresh map for each call.
 */
#include "engine/core/Objects.h"

namespace strikeline {
namespace detail {
namespace {
using Pairs = std::vector<std::pair<const Component*, Component*>>;

// Works parent first: each object is mapped and parented before its children recurse, and children
// are copied in source order, which RestoreActive relies on.
GameObject* CopyStructure(const GameObject& source, Transform* parent, bool asset, CloneMap& map, Pairs& pairs) {
  Runtime& rt = Runtime::Current();
  GameObject* copy = rt.CreateObject(source.name(), asset);
  map.Add(&source, copy);
  // The new object already has its own transform, so that one is mapped here and the component
  // loop below skips the source's.
  map.Add(&source.transform(), &copy->transform());
  copy->layer = source.layer;
  copy->tag = source.tag;
  copy->hideInHierarchy = source.hideInHierarchy;
  copy->SetActive(false);  // no hooks until the whole tree is in place
  if (parent) copy->transform().SetParent(parent, false);
  // The local pose is written after parenting, so it overrides whatever attaching to the parent
  // did to it.
  copy->transform().SetLocalPosition(source.transform().localPosition());
  copy->transform().SetLocalRotation(source.transform().localRotation());
  copy->transform().SetLocalScale(source.transform().localScale());
  for (auto& c : source.components()) {
    if (c.get() == &source.transform()) continue;
    const TypeInfo& type = c->GetType();
    // A type that is abstract or lacks a default constructor has no create function; its component
    // is left out of the copy, the map and the pairs.
    if (!type.create) continue;
    auto made = type.create();
    auto* component = dynamic_cast<Component*>(made.get());
    if (!component) continue;
    // Ownership is given up only once the cast has succeeded; on the failed path above, the
    // unique_ptr still deletes the object.
    made.release();
    copy->AddComponent(std::unique_ptr<Component>(component));  // the copy is inactive: no hooks yet
    if (auto* b = dynamic_cast<Behaviour*>(component); b && !dynamic_cast<const Behaviour*>(c.get())->enabled())
      b->SetEnabled(false);
    map.Add(c.get(), component);
    pairs.emplace_back(c.get(), component);
  }
  for (Transform* child : source.transform().children())
    CopyStructure(child->gameObject(), &copy->transform(), asset, map, pairs);
  return copy;
}

// Walks both trees in step by child index, so `place` must not add, remove or reorder children of
// a copy. The copied root is left inactive, which keeps its descendants inactive in the hierarchy
// while their own flags are set.
void RestoreActive(const GameObject& source, GameObject& copy, bool isRoot) {
  for (int i = 0; i < source.transform().childCount(); ++i)
    RestoreActive(source.transform().GetChild(i)->gameObject(), copy.transform().GetChild(i)->gameObject(), false);
  if (!isRoot) copy.SetActive(source.activeSelf());
}
}  // namespace

std::vector<GameObject*> CloneForest(const std::vector<const GameObject*>& sources, Transform* parent, bool asset,
                                     CloneMap& map, const std::function<void(GameObject&)>& place) {
  Pairs pairs;
  std::vector<GameObject*> copies;
  for (const GameObject* s : sources) copies.push_back(CopyStructure(*s, parent, asset, map, pairs));
  // Waits until every tree has been built, since a field in the first tree may point to an object
  // in the last.
  for (auto& [from, to] : pairs) CopyFields(from->GetType(), from, to, map);
  for (size_t i = 0; i < copies.size(); ++i) {
    if (place) place(*copies[i]);
    RestoreActive(*sources[i], *copies[i], true);
  }
  // A separate loop, so the first copy's hooks already find the other copies filled in and placed.
  for (size_t i = 0; i < copies.size(); ++i) copies[i]->SetActive(sources[i]->activeSelf());  // hooks run here
  return copies;
}

GameObject* CloneTree(const GameObject& source, Transform* parent, bool placeInWorld, Vector3 position,
                      Quaternion rotation, CloneMap& map) {
  // One source gives exactly one copy, so front() below is valid. The world pose is set after
  // parenting and before activation, so hooks see the final position.
  auto copies = CloneForest({&source}, parent, false, map, [&](GameObject& copy) {
    if (placeInWorld) {
      copy.transform().SetPosition(position);
      copy.transform().SetRotation(rotation);
    }
  });
  return copies.front();
}
}  // namespace detail

GameObject* Instantiate(const GameObject& source, Transform* parent) {
  CloneMap map;
  return detail::CloneTree(source, parent, false, {}, {}, map);
}

GameObject* Instantiate(const GameObject& source, Vector3 position, Quaternion rotation, Transform* parent) {
  CloneMap map;
  return detail::CloneTree(source, parent, true, position, rotation, map);
}

void Destroy(Object* object) {
  if (object) Runtime::Current().Destroy(object);
}
void DestroyImmediate(Object* object) {
  if (object) Runtime::Current().DestroyImmediate(object);
}
void DontDestroyOnLoad(GameObject& object) { Runtime::Current().MarkPersistent(&object); }

}  // namespace strikeline
