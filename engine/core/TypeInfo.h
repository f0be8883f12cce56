// Run-time type descriptions: a name, a factory and a field table per
// reflected class. The same table loads authored JSON and copies an object
// when a template is instantiated, so the two can never disagree.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace strikeline {

class Object;
class ReadContext;

// Source object -> its copy, for one instantiation; references to objects
// outside the copied tree are kept as they are.
class CloneMap {
 public:
  void Add(const Object* source, Object* copy) { map_[source] = copy; }
  Object* Find(const Object* source) const {
    auto it = map_.find(source);
    return it == map_.end() ? nullptr : it->second;
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

struct FieldInfo {
  std::string name;
  std::function<void(void* target, const nlohmann::json& value, ReadContext& ctx)> read;
  std::function<void(const void* source, void* target, const CloneMap& map)> copy;
  std::function<nlohmann::json(const void* source)> write;
};

struct TypeInfo {
  std::string name;
  std::function<std::unique_ptr<Object>()> create;  // none for abstract types
  std::vector<FieldInfo> fields;

  const FieldInfo* FindField(const std::string& fieldName) const;
};

// Reflected classes by name. Registration is explicit (see each layer's
// Register*Types function) so that nothing depends on static initialisers.
class TypeRegistry {
 public:
  static void Add(TypeInfo info);
  static const TypeInfo* Find(const std::string& name);
  static std::vector<std::string> Names();
};

}  // namespace strikeline
