// Generation-checked handle to an engine object. A handle to an object that
// has been destroyed reads as none: get() is null, the handle is false and
// compares equal to nullptr. Ownership stays with the scene or the store.
#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"

namespace strikeline {

// Raised when a handle that reads as none is dereferenced.
class NullReferenceError : public std::logic_error {
 public:
  explicit NullReferenceError(const std::string& what) : std::logic_error(what) {}
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) { Bind(object); }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) { Bind(other.get()); }

  T* get() const { return ptr_ && detail::HandleTable::IsAlive(slot_, generation_) ? ptr_ : nullptr; }
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  explicit operator bool() const { return get() != nullptr; }

  // A downcast that reads as none when the object is not a U.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  void Bind(T* object) {
    ptr_ = object;
    if (object) {
      slot_ = static_cast<const Object*>(object)->handleSlot();
      generation_ = static_cast<const Object*>(object)->handleGeneration();
    }
  }
  T* Checked() const {
    T* p = get();
    if (!p) throw NullReferenceError("the object behind this handle is none or was destroyed");
    return p;
  }

  T* ptr_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

namespace detail {
// The object itself when it is a T, else the first T component on it when it is a scene object.
Object* FindComponentOn(Object* object, bool (*isWanted)(Object*));
template <class T>
bool IsA(Object* o) {
  return dynamic_cast<T*>(o) != nullptr;
}
}  // namespace detail

}  // namespace strikeline

template <class T>
struct std::hash<strikeline::Ref<T>> {
  size_t operator()(const strikeline::Ref<T>& r) const { return std::hash<const void*>()(r.get()); }
};
