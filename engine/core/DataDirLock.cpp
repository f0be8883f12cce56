/*
 * Lets one process at a time hold a folder, by an fcntl write lock on a file inside it. Acquire
 * retries until it gets the lock or the wait is over, then throws; Release closes the descriptor,
 * which gives the lock up. Such locks belong to the process and do not keep its own threads apart,
 * so the map of held folders records what this process already has. Under Emscripten both calls do
 * nothing.
 */
#include "engine/core/DataDirLock.h"

#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#if !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#endif

namespace strikeline {

#if defined(__EMSCRIPTEN__)

void DataDirLock::Acquire(const std::filesystem::path&, std::chrono::milliseconds) {}
void DataDirLock::Release(const std::filesystem::path&) {}

#else

namespace {
std::mutex mutex;
// Folders this process holds. Their descriptors stay open until the process
// ends: closing any descriptor of the file would drop the process's lock.
std::map<std::filesystem::path, int> held;  // folder, descriptor of its lock file

// Who holds the lock: its pid and, where the system shows it, its command line.
std::string Holder(int fd) {
  struct flock probe {};
  probe.l_type = F_WRLCK;
  probe.l_whence = SEEK_SET;
  // F_GETLK overwrites probe with a lock that stands in the way, or sets F_UNLCK when the holder
  // has let go meanwhile, which leaves nobody to name.
  if (::fcntl(fd, F_GETLK, &probe) != 0 || probe.l_type == F_UNLCK || probe.l_pid <= 0) return "another process";
  const std::string pid = std::to_string(probe.l_pid);
  std::ifstream in("/proc/" + pid + "/cmdline", std::ios::binary);
  std::string command((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  while (!command.empty() && command.back() == '\0') command.pop_back();
  // Arguments are separated by zero bytes, so they become spaces; the trailing ones are already
  // gone.
  for (char& c : command)
    if (c == '\0' || c == '\n') c = ' ';
  if (command.size() > 200) command = command.substr(0, 200) + "...";
  return "pid " + pid + (command.empty() ? "" : " (" + command + ")");
}
}  // namespace

void DataDirLock::Acquire(const std::filesystem::path& dir, std::chrono::milliseconds wait) {
  std::error_code ec;
  // An error here is not reported at once: if the folder is missing, opening the lock file fails
  // below and throws.
  std::filesystem::create_directories(dir, ec);
  // Gives one spelling per folder, so that "a/../b" and "b" find the same entry; Release does the
  // same.
  const std::filesystem::path folder = std::filesystem::weakly_canonical(dir, ec);
  std::lock_guard lock(mutex);
  // Repeated calls are not counted: one Release undoes them all.
  if (held.count(folder)) return;
  const std::filesystem::path file = folder / kFileName;
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0)
    throw std::runtime_error("cannot lock the profile in " + folder.string() + ": cannot open " + file.string());
  // Start and length stay 0, which means the whole file, whatever its size.
  struct flock whole {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  const auto deadline = std::chrono::steady_clock::now() + wait;
  // F_SETLK fails at once instead of blocking, so the wait is made by polling; a wait of 0 gives
  // one try. The mutex stays held meanwhile, so other threads calling Acquire or Release wait too.
  while (::fcntl(fd, F_SETLK, &whole) != 0) {
    const int error = errno;
    // POSIX allows either code for a lock held elsewhere; other errors end the wait at once.
    const bool busy = error == EACCES || error == EAGAIN;
    if (!busy || std::chrono::steady_clock::now() >= deadline) {
      // Holder asks through this descriptor, so it has to run before the close.
      const std::string holder = busy ? Holder(fd) : std::string();
      ::close(fd);
      if (!busy)
        throw std::runtime_error("cannot lock the profile in " + folder.string() + ": " + std::strerror(error));
      throw std::runtime_error("the profile in " + folder.string() + " is in use by " + holder +
                               "; one process at a time opens it");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  held.emplace(folder, fd);
}

void DataDirLock::Release(const std::filesystem::path& dir) {
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::weakly_canonical(dir, ec);
  std::lock_guard lock(mutex);
  const auto it = held.find(folder);
  if (it == held.end()) return;
  ::close(it->second);
  // Removing the entry makes a later Acquire take the lock anew.
  held.erase(it);
}

#endif

}  // namespace strikeline
