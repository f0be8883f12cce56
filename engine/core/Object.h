// Base of everything the engine can hand out a handle to: scene objects,
// components and loaded assets. Each object owns a slot in the handle table;
// the slot's generation changes when the object is gone, so old handles read
// as none instead of dangling.
#pragma once

#include <cstdint>
#include <string>

namespace strikeline {

struct TypeInfo;
template <class T>
class Ref;

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Unique for the whole process; never reused.
  int GetInstanceID() const { return instanceId_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // The reflected description of the concrete class.
  virtual const TypeInfo& GetType() const;

 private:
  template <class T>
  friend class Ref;
  uint32_t handleSlot() const { return slot_; }
  uint32_t handleGeneration() const { return generation_; }

  std::string name_;
  int instanceId_;
  uint32_t slot_;
  uint32_t generation_;
};

namespace detail {
// The process-wide table behind every Ref: Object takes and gives back its
// slot, Ref asks whether a slot still holds the generation it saw.
class HandleTable {
 public:
  static bool IsAlive(uint32_t slot, uint32_t generation);
  static void Acquire(uint32_t& slot, uint32_t& generation);
  static void Release(uint32_t slot);
};
}  // namespace detail

}  // namespace strikeline
