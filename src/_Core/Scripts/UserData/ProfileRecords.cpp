/*
 * Keeps one process-wide list of record kinds behind a mutex, and hands out copies, so that a
 * caller runs a kind's functions with the lock already released.
 */
#include "_Core/Scripts/UserData/ProfileRecords.h"

#include <algorithm>
#include <mutex>

namespace {
struct Catalogue {
  std::mutex mutex;
  std::vector<ProfileRecords::Kind> kinds;
};
Catalogue& TheCatalogue() {
  static Catalogue c;
  return c;
}
}  // namespace

void ProfileRecords::Add(Kind kind) {
  Catalogue& c = TheCatalogue();
  std::lock_guard lock(c.mutex);
  // The first kind added under a name stays and a later one is dropped, so Find has one match at
  // most.
  if (std::any_of(c.kinds.begin(), c.kinds.end(), [&](const Kind& k) { return k.name == kind.name; })) return;
  c.kinds.push_back(std::move(kind));
}

std::vector<ProfileRecords::Kind> ProfileRecords::All() {
  Catalogue& c = TheCatalogue();
  std::lock_guard lock(c.mutex);
  return c.kinds;
}

std::optional<ProfileRecords::Kind> ProfileRecords::Find(const std::string& name) {
  Catalogue& c = TheCatalogue();
  std::lock_guard lock(c.mutex);
  for (const Kind& k : c.kinds)
    if (k.name == name) return k;
  return std::nullopt;
}
