// Pools of inactive copies of object templates, keyed by the template's
// instance id, parked under one container per template inside "Pools".
#pragma once

#include <map>
#include <vector>

#include "engine/core/Objects.h"
#include "framework/core/SingletonMono.h"

class PoolSystem : public SingletonMono<PoolSystem> {
  STRIKELINE_TYPE(PoolSystem)
 public:
  static inline int sizePreload = 5;  // copies made when a pool runs empty
  bool hideObjectsInHierarchy = false;

  // A copy of `source` from its pool, switched on or off as asked; it stays under its container.
  static strikeline::GameObject* RequireObject(strikeline::GameObject* source, bool active);
  template <class T>
  static T* RequireObject(T* source, bool activateObject) {
    strikeline::GameObject* copy = RequireObject(&source->gameObject(), activateObject);
    return copy ? copy->GetComponent<T>() : nullptr;
  }
  static void ReturnObject(strikeline::GameObject* source, strikeline::GameObject* returnedObject);
  template <class T>
  static void ReturnObject(T* source, T* returned) {
    ReturnObject(&source->gameObject(), &returned->gameObject());
  }
  // Destroys the pooled copies and forgets the pool.
  static void ReleasePool(strikeline::GameObject* source);
  // Forgets the pooled copies without destroying them.
  static void ClearPool(strikeline::GameObject* source);
  template <class T>
  static void ReleasePool(T* source) {
    ReleasePool(&source->gameObject());
  }
  template <class T>
  static void ClearPool(T* source) {
    ClearPool(&source->gameObject());
  }

  std::map<int, std::vector<strikeline::Ref<strikeline::GameObject>>> pools;
  std::map<int, strikeline::Ref<strikeline::GameObject>> containers;
  strikeline::Ref<strikeline::GameObject> poolsContainer;

  static void Reflect(strikeline::TypeBuilder<PoolSystem>& t);

 private:
  std::vector<strikeline::Ref<strikeline::GameObject>>& GetPool(int uniqueId) { return pools[uniqueId]; }
  strikeline::GameObject* GetContainer(int uniqueId, const std::string& name);
  strikeline::GameObject* GetPoolContainer();
  void _CreatePool(strikeline::GameObject* source, int size);
  void _ReleasePool(strikeline::GameObject* source);
  void _ClearPool(strikeline::GameObject* source);
};
