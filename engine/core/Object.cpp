/*
 * Gives objects their instance id and a slot in a shared generation table: construction acquires
 * the slot and destruction releases it, both under the table's lock.
 */
#include "engine/core/Object.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace strikeline {
namespace {
struct Table {
  std::mutex mutex;
  std::vector<uint32_t> generations;  // odd = live
  std::vector<uint32_t> freeSlots;
};
Table& TheTable() {
  static Table table;
  return table;
}
std::atomic<int> nextInstanceId{1};
}  // namespace

bool detail::HandleTable::IsAlive(uint32_t slot, uint32_t generation) {
  auto& t = TheTable();
  // Objects live on the main thread; reads race only with other main-thread work.
  return slot < t.generations.size() && t.generations[slot] == generation;
}

void detail::HandleTable::Acquire(uint32_t& slot, uint32_t& generation) {
  auto& t = TheTable();
  std::lock_guard lock(t.mutex);
  if (!t.freeSlots.empty()) {
    slot = t.freeSlots.back();
    t.freeSlots.pop_back();
  } else {
    slot = static_cast<uint32_t>(t.generations.size());
    t.generations.push_back(0);
  }
  // Turns the count odd, and Release turns it even again. A new slot goes from 0 to 1, reads 2
  // once released and 3 when reused, so a handle that remembers 1 never matches the new owner.
  generation = ++t.generations[slot];
}

void detail::HandleTable::Release(uint32_t slot) {
  auto& t = TheTable();
  std::lock_guard lock(t.mutex);
  ++t.generations[slot];
  t.freeSlots.push_back(slot);
}

Object::Object() : instanceId_(nextInstanceId++) { detail::HandleTable::Acquire(slot_, generation_); }
Object::~Object() { detail::HandleTable::Release(slot_); }

}  // namespace strikeline
