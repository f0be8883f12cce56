/*
 * Finds a scene's roots by filtering the runtime's whole object list on each call; Scene stores no
 * objects.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace strikeline {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  for (auto& g : runtime_.objects())
    if (g->scene() == this && !g->transform().parent()) roots.push_back(g.get());
  return roots;
}

}  // namespace strikeline
