// The resource store over the asset folder (assets/Resources/ by default).
// A resource path names a JSON file without its ending ("Levels/Level1").
//
// A file is either a configuration asset:
//   { "type": "GameConfig", "forcePerUnit": 50, ... }
// or an object template (a tree of objects with components):
//   { "name": "Pin", "position": [0,0,0], "rotation": [0,0,0], "scale": [1,1,1],
//     "active": true, "layer": 0, "tag": "Untagged",
//     "components": [ { "type": "Rigidbody", "mass": 40 }, { "type": "Bowling", "enabled": true } ],
//     "children": [ { "name": "Head", ... }, { "template": "Pins/Pin", "position": [...] } ] }
// A child with "template" is a copy of that template (name, pose, active,
// components and children given beside it apply on top). Field values that
// are handles: null, "Resource/Path" (an asset), or {"ref": "Child/Path"}
// (an object of the same tree; "" is its root).
//
// Loaded assets are cached for the run. A missing or malformed file gives one
// error line naming the file, the JSON path and what was expected, and the
// load returns null; nothing is cached, so a later load tries again.
#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>

#include "engine/assets/ScriptableObject.h"
#include "engine/core/GameObject.h"

namespace strikeline {

class Resources {
 public:
  // A configuration asset or the root object of a template; null on failure.
  static Object* Load(const std::string& path);
  template <class T>
  static T* Load(const std::string& path) {
    Object* o = Load(path);
    if constexpr (std::is_base_of_v<Component, T>) {
      auto* g = dynamic_cast<GameObject*>(o);
      return g ? g->GetComponent<T>() : nullptr;
    } else {
      return dynamic_cast<T*>(o);
    }
  }
  // The same, but a failure throws AssetError instead of logging.
  static Object* LoadOrThrow(const std::string& path);

  // Builds a tree from JSON already in memory; `file` names it in errors.
  static GameObject* BuildTemplate(const nlohmann::json& node, const std::string& file);

  // Fills the active scene from "Scenes/<name>": { "name": ..., "objects": [ nodes ] }.
  // Handles may point across the scene's root objects. Returns false on failure (logged).
  static bool LoadSceneInto(const std::string& name);

  static std::filesystem::path FileFor(const std::string& path);
  // Throws AssetError naming "<path>.json" when `path` is not a resource path
  // inside the asset folder or its file is missing; reads nothing.
  static void CheckAssetFile(const std::string& path);
};

}  // namespace strikeline
