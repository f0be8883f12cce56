/*
 * Lends out copies of a template object and takes them back for reuse. A request drops dead
 * references from the template's pool, refills it when it is empty and hands out the first entry;
 * a return parks the object under the container, switches it off and lists it again. The static
 * calls here do nothing, or give null, when there is no singleton or an argument is null.
 */
#include "framework/core/PoolSystem.h"

#include <algorithm>

#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "framework/util/ListExt.h"

using strikeline::GameObject;
using strikeline::Ref;

GameObject* PoolSystem::RequireObject(GameObject* source, bool active) {
  PoolSystem* self = Ins();
  if (!self || !source) return nullptr;
  auto& pool = self->GetPool(source->GetInstanceID());
  std::erase_if(pool, [](const Ref<GameObject>& r) { return !r; });  // copies destroyed behind our back
  // With sizePreload at 5, an empty pool gets five copies; one is handed out below and four stay
  // for later requests.
  if (pool.empty()) self->_CreatePool(source, sizePreload);
  GameObject* copy = ListExt::Shift(pool).get();
  copy->SetActive(active);
  return copy;
}

void PoolSystem::ReturnObject(GameObject* source, GameObject* returnedObject) {
  PoolSystem* self = Ins();
  if (!self || !source || !returnedObject) return;
  const int key = source->GetInstanceID();
  GameObject* container = self->GetContainer(key, source->name() + "s");
  auto it = self->pools.find(key);
  // The entry exists from the first request for the template until ReleasePool, so an object
  // returned after that is logged and left as it is.
  if (it == self->pools.end()) {
    strikeline::Log::Info("Object with Id: " + std::to_string(key) + " does not have pool");
    return;
  }
  returnedObject->transform().SetParent(&container->transform());
  returnedObject->SetActive(false);
  auto& pool = it->second;
  // An object returned twice is listed once; a second entry would let two callers receive the same
  // copy.
  if (std::find(pool.begin(), pool.end(), Ref<GameObject>(returnedObject)) == pool.end())
    pool.emplace_back(returnedObject);
}

void PoolSystem::ReleasePool(GameObject* source) {
  if (PoolSystem* self = Ins(); self && source) self->_ReleasePool(source);
}

void PoolSystem::ClearPool(GameObject* source) {
  if (PoolSystem* self = Ins(); self && source) self->_ClearPool(source);
}

GameObject* PoolSystem::GetContainer(int uniqueId, const std::string& name) {
  auto& slot = containers[uniqueId];
  if (!slot) {
    GameObject* c = GameObject::Create(name);
    c->transform().SetParent(&GetPoolContainer()->transform());
    slot = c;
  }
  return slot.get();
}

GameObject* PoolSystem::GetPoolContainer() {
  if (!poolsContainer) poolsContainer = GameObject::Create("Pools");
  return poolsContainer.get();
}

void PoolSystem::_CreatePool(GameObject* source, int size) {
  const int key = source->GetInstanceID();
  GameObject* container = GetContainer(key, source->name() + "s");
  auto& pool = GetPool(key);
  for (int i = 0; i < size; ++i) {
    GameObject* copy = strikeline::Instantiate(*source, &container->transform());
    copy->SetActive(false);
    pool.emplace_back(copy);
    if (hideObjectsInHierarchy) copy->hideInHierarchy = true;
  }
}

void PoolSystem::_ReleasePool(GameObject* source) {
  auto it = pools.find(source->GetInstanceID());
  if (it == pools.end()) return;
  while (!it->second.empty()) strikeline::Destroy(ListExt::Shift(it->second).get());
  // Erasing the entry, unlike the clear in _ClearPool, makes later returns for this template fail
  // the lookup until it is requested again.
  pools.erase(it);
}

void PoolSystem::_ClearPool(GameObject* source) {
  auto it = pools.find(source->GetInstanceID());
  if (it != pools.end()) it->second.clear();
}

void PoolSystem::Reflect(strikeline::TypeBuilder<PoolSystem>& t) {
  t.Field("hideObjectsInHierarchy", &PoolSystem::hideObjectsInHierarchy);
}
