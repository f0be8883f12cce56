// Common base of authored configuration entries: a random id and a name.
#pragma once

#include <string>

#include "engine/core/Reflection.h"
#include "engine/util/Random.h"

class BaseData {
 public:
  int id;
  std::string name;

  // A copy of the entry with a newly drawn id (references to assets are shared).
  template <class T>
  static T CloneOf(const T& entry) {
    T copy = entry;
    copy.id = NewId();
    return copy;
  }
  static int NewId() { return strikeline::Random::Range(0, 2147483647); }

 protected:
  explicit BaseData(std::string entryName = "") : id(NewId()), name(std::move(entryName)) {}
  // Derived records list these first in their field tables.
  template <class T>
  static void ReflectBase(strikeline::TypeBuilder<T>& t) {
    t.Field("id", &BaseData::id).Field("name", &BaseData::name);
  }
};
