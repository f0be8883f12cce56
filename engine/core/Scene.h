// A loaded scene: a name and the root objects that belong to it.
#pragma once

#include <string>
#include <vector>

namespace strikeline {

class GameObject;
class Runtime;

class Scene {
 public:
  Scene(Runtime& runtime, std::string name, int handle) : runtime_(runtime), name_(std::move(name)), handle_(handle) {}
  const std::string& name() const { return name_; }
  int handle() const { return handle_; }
  // Root objects in creation order.
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  Runtime& runtime_;
  std::string name_;
  int handle_;
};

}  // namespace strikeline
