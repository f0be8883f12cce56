// Swaps the files two names point at, in one step, as Linux's renameat2 with
// RENAME_EXCHANGE does. Where the platform has no such call (the browser's file
// system among them) it fails as a file system without the swap does: ENOENT
// when either name is missing, else ENOSYS; callers then take their two-step way.
#pragma once

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

#include <cerrno>

namespace strikeline {

// 0 when swapped; else -1 with errno set.
inline int ExchangeNames(const char* first, const char* second) {
#if defined(__linux__) && defined(RENAME_EXCHANGE)
  return ::renameat2(AT_FDCWD, first, AT_FDCWD, second, RENAME_EXCHANGE);
#else
  struct stat info {};
  if (::lstat(first, &info) != 0 || ::lstat(second, &info) != 0) return -1;  // errno from lstat
  errno = ENOSYS;
  return -1;
#endif
}

}  // namespace strikeline
