/*
 * Walks the direct children of a scene object to destroy, list or find them by name; deeper
 * descendants are not visited.
 */
#include "framework/util/ObjectExtension.h"

using strikeline::GameObject;
using strikeline::Transform;

void ObjectExtension::RemoveAllChildren(Transform& transform) {
  const std::vector<Transform*> children = transform.children();  // collected first: destroying edits the list
  for (Transform* c : children) strikeline::Destroy(&c->gameObject());
}

std::vector<GameObject*> ObjectExtension::FindAllChildren(GameObject& object) {
  // A separate list of pointers, so later changes to the hierarchy don't alter it.
  std::vector<GameObject*> out;
  for (Transform* c : object.transform().children()) out.push_back(&c->gameObject());
  return out;
}

GameObject* ObjectExtension::FindChild(GameObject& object, const std::string& name) {
  for (Transform* c : object.transform().children())
    if (c->gameObject().name() == name) return &c->gameObject();
  return nullptr;
}
