// A handle to an asset of the resource store that is loaded when it is first
// read, not when the record holding it is read. Authored as a resource path
// ("Levels/Level1") or null, like a plain handle to an asset; a path whose
// file is missing is still refused when the record is read. A list of forty
// level maps thus costs forty file checks until a map is played.
//
// The first read loads through Resources (one error line on failure; a
// failed path is not tried again). A copy carries the load state as it was;
// copies that load later reach the same object through the run's resource cache.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace strikeline {

template <class T>
class AssetRef {
 public:
  AssetRef() = default;
  AssetRef(std::nullptr_t) {}
  // An object already loaded (tests, objects made in code).
  AssetRef(T* object) : loaded_(object), given_(object != nullptr) {}
  AssetRef(const Ref<T>& object) : AssetRef(object.get()) {}
  // `origin` names the file and field in an error line ("GameConfig.json: /levelConfigs/0/mapTemplate").
  AssetRef(std::string path, std::string origin) : path_(std::move(path)), origin_(std::move(origin)) {}

  // Loads on the first call (again after the object was destroyed); null when
  // nothing is named or the load failed.
  T* get() const {
    if (T* p = loaded_.get()) return p;
    if (failed_ || path_.empty()) return nullptr;
    return Resolve();
  }
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  explicit operator bool() const { return get() != nullptr; }

  // The resource path it names ("" when given an object or nothing).
  const std::string& path() const { return path_; }
  // A path or an object is named, whether or not it has been loaded.
  bool named() const { return !path_.empty() || given_; }
  bool loaded() const { return loaded_.get() != nullptr; }

 private:
  // One error line on failure, and the path is not tried again.
  T* Resolve() const {
    Object* o = Resources::Load(path_);
    T* typed = dynamic_cast<T*>(detail::FindComponentOn(o, &detail::IsA<T>));
    if (o && !typed) Log::Error(origin_ + ": the referenced object has no " + T::TypeName());
    loaded_ = typed;
    failed_ = typed == nullptr;
    return typed;
  }
  T* Checked() const {
    T* p = get();
    if (!p) throw NullReferenceError("the asset behind this handle is none or failed to load");
    return p;
  }

  std::string path_;
  std::string origin_;
  mutable Ref<T> loaded_;
  bool given_ = false;
  mutable bool failed_ = false;
};

}  // namespace strikeline
