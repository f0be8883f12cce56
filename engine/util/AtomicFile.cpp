#include "engine/util/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <stdexcept>

#include "engine/util/ExchangeNames.h"

namespace strikeline {
namespace {

std::runtime_error FileError(const std::string& what, const std::filesystem::path& path, int error) {
  return std::runtime_error(what + " '" + path.string() + "': " + std::strerror(error));
}

// Closes on every path out of the write.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }
  // Returns 0 or an errno value.
  int Close() {
    // The descriptor is given up even when close fails, so the destructor cannot close the same
    // number again after it has been reused.
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// Waits for a lock on the whole file: F_WRLCK for a writer, F_RDLCK for a reader.
// Record locks belong to the process, so its own locks never hold it up (a test
// hook may read the file a write of the same process has locked).
bool LockWholeFile(int fd, short type) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  while (::fcntl(fd, F_SETLKW, &lock) != 0)
    if (errno != EINTR) return false;
  return true;
}

constexpr std::string_view kTemporaryMark = ".tmp-";

bool AllDigits(std::string_view text) {
  return !text.empty() && text.size() <= 18 && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The writer's process id of a name made by TemporaryNameFor, or 0 for other names.
pid_t WriterOf(std::string_view name) {
  const size_t mark = name.rfind(kTemporaryMark);
  if (mark == std::string_view::npos || mark == 0) return 0;
  const std::string_view rest = name.substr(mark + kTemporaryMark.size());
  const size_t dash = rest.find('-');
  if (dash == std::string_view::npos || !AllDigits(rest.substr(0, dash)) || !AllDigits(rest.substr(dash + 1))) return 0;
  const long long pid = std::stoll(std::string(rest.substr(0, dash)));
  return pid > 0 && pid <= std::numeric_limits<pid_t>::max() ? static_cast<pid_t>(pid) : 0;
}

// Signal 0 only asks whether the process exists; EPERM means it does.
bool Alive(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

std::filesystem::path TemporaryNameFor(const std::filesystem::path& path) {
  static std::mt19937_64 names{std::random_device{}()};
  return path.parent_path() / (path.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                               std::to_string(names() % 1000000000u));
}

void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& target) {
  while (!bytes.empty()) {
    // One call may take only part of the bytes: if 4 of 10 are written, the loop goes on with the
    // other 6.
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      throw FileError("Cannot write file", target, errno);
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

// Flushes `folder`; a failure names `named` (the file written, or the folder itself).
void FlushFolder(const std::filesystem::path& folder, const char* what, const std::filesystem::path& named) {
  FileDescriptor directory(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.Get() < 0 || ::fsync(directory.Get()) != 0) throw FileError(what, named, errno);
}

void SyncFolderOf(const std::filesystem::path& file) {
  FlushFolder(file.parent_path(), "Cannot make the write durable for file", file);
}

FileStamp StampFrom(const struct stat& info) {
  return FileStamp{static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino),
                   static_cast<long long>(info.st_size),
                   static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec};
}

// Writes `bytes` over the open file `written` from its start (cut to their length
// where it held `oldSize` bytes and more), flushes it when durable, takes its stamp
// and closes it (unless `keepOpen`: its lock is still needed), then asks the test
// hook. On any failure `written` is removed and the error thrown, naming `target`.
void FillFile(FileDescriptor& file, off_t oldSize, const std::filesystem::path& written, std::string_view bytes,
              const std::filesystem::path& target, const AtomicWriteOptions& options, FileStamp& stamp,
              bool keepOpen = false) {
  try {
    WriteAll(file.Get(), bytes, target);
    if (static_cast<unsigned long long>(oldSize) > bytes.size() &&
        ::ftruncate(file.Get(), static_cast<off_t>(bytes.size())) != 0) {
      throw FileError("Cannot write file", target, errno);
    }
    if (options.durable && ::fsync(file.Get()) != 0) throw FileError("Cannot flush file", target, errno);
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) throw FileError("Cannot look at the new contents of file", target, errno);
    stamp = StampFrom(info);
    if (!keepOpen) {
      if (const int error = file.Close(); error != 0) throw FileError("Cannot write file", target, error);
    }
    if (options.failBeforeReplace && options.failBeforeReplace(written)) {
      throw std::runtime_error("Cannot write file '" + target.string() + "': failure injected before replacing it");
    }
  } catch (...) {
    ::unlink(written.c_str());
    throw;
  }
}

// A new private temporary file beside `path` holding `bytes`, flushed when durable;
// `stamp` gets its identity. Throws (leaving nothing behind) when it cannot be made.
std::filesystem::path WriteTemporaryFor(const std::filesystem::path& path, std::string_view bytes,
                                        const AtomicWriteOptions& options, FileStamp& stamp) {
  const std::filesystem::path temporary = TemporaryNameFor(path);
  FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
  if (file.Get() < 0) throw FileError("Cannot create a temporary file for", path, errno);
  FillFile(file, 0, temporary, bytes, path, options, stamp);
  return temporary;
}

void RenameOrDiscard(const std::filesystem::path& temporary, const std::filesystem::path& path) {
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    throw FileError("Cannot replace file", path, error);
  }
}

// The previous copy rewritten in place with `bytes`, then swapped with `path`: no
// file is made or freed, which is most of what a write costs the kernel. False when
// there is no previous copy that may be rewritten (none, or not a plain file of its
// own: both files are as before) or names cannot be swapped here (the rewritten copy
// is removed); the caller then writes a new file instead. Throws when the rewrite
// fails midway, the torn copy removed.
bool ReplaceThroughPrevious(const std::filesystem::path& path, std::string_view bytes,
                            const std::filesystem::path& previous, const AtomicWriteOptions& options,
                            FileStamp& stamp) {
  // Once a swap was refused, this process writes new files: the folders of one run
  // are on one file system.
  static std::atomic<bool> swapRefused{false};
  if (swapRefused.load(std::memory_order_relaxed)) return false;
  FileDescriptor file(::open(previous.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
  if (file.Get() < 0) return false;
  // Held until the swap: a second writer of the same record (another process on the
  // same folder) waits, then finds its copy swapped away and writes a new file.
  if (!LockWholeFile(file.Get(), F_WRLCK)) return false;
  struct stat before {};
  struct stat named {};
  // A copy with a second name (a link to `path` left by a copy) would be written
  // through; one no longer named `previous` is the record now.
  if (::fstat(file.Get(), &before) != 0 || !S_ISREG(before.st_mode) || before.st_nlink != 1 ||
      ::lstat(previous.c_str(), &named) != 0 || named.st_ino != before.st_ino || named.st_dev != before.st_dev) {
    return false;
  }
  FillFile(file, before.st_size, previous, bytes, path, options, stamp, /*keepOpen=*/true);
  const int swapped = ExchangeNames(previous.c_str(), path.c_str());
  const int error = swapped == 0 ? 0 : errno;
  if (const int closeError = file.Close(); closeError != 0) throw FileError("Cannot write file", path, closeError);
  if (swapped == 0) return true;
  // No `path` yet: the new contents simply take its name, and there is nothing to keep.
  if (error == ENOENT && ::rename(previous.c_str(), path.c_str()) == 0) return true;
  ::unlink(previous.c_str());
  if (error != EINVAL && error != ENOSYS && error != EOPNOTSUPP) throw FileError("Cannot replace file", path, error);
  swapRefused.store(true, std::memory_order_relaxed);
  return false;
}

}  // namespace

std::optional<FileStamp> StampOf(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return StampFrom(info);
}

FileStamp WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                              const AtomicWriteOptions& options) {
  FileStamp stamp;
  RenameOrDiscard(WriteTemporaryFor(path, bytes, options, stamp), path);
  if (options.durable && options.syncFolder) SyncFolderOf(path);
  return stamp;
}

FileStamp ReplaceKeepingPrevious(const std::filesystem::path& path, std::string_view bytes,
                                 const std::filesystem::path& previous, const AtomicWriteOptions& options) {
  FileStamp stamp;
  if (ReplaceThroughPrevious(path, bytes, previous, options, stamp)) {
    if (options.durable && options.syncFolder) SyncFolderOf(path);
    return stamp;
  }
  const std::filesystem::path temporary = WriteTemporaryFor(path, bytes, options, stamp);
  // One swap puts the new contents in place and leaves the old ones under the
  // temporary name, which then becomes `previous`.
  if (ExchangeNames(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    if (error != EINVAL && error != ENOSYS && error != EOPNOTSUPP && error != ENOENT) {
      ::unlink(temporary.c_str());
      throw FileError("Cannot replace file", path, error);
    }
    // No swapping here (or nothing to keep): the two-step form.
    if (error != ENOENT) {
      try {
        PreserveFileAs(path, previous, options);
      } catch (...) {
        ::unlink(temporary.c_str());
        throw;
      }
    }
    RenameOrDiscard(temporary, path);
  } else if (::rename(temporary.c_str(), previous.c_str()) != 0) {
    const int error = errno;
    // Swapped back, the failed write leaves both files as they were.
    if (ExchangeNames(temporary.c_str(), path.c_str()) == 0) {
      ::unlink(temporary.c_str());
    }
    throw FileError("Cannot keep a copy of file", path, error);
  } else {
    // When `previous` already was a name of the old file, rename does nothing and
    // leaves the temporary name behind.
    ::unlink(temporary.c_str());
  }
  if (options.durable && options.syncFolder) SyncFolderOf(path);
  return stamp;
}

void PreserveFileAs(const std::filesystem::path& existing, const std::filesystem::path& copy,
                    const AtomicWriteOptions& options) {
  const std::filesystem::path temporary = TemporaryNameFor(copy);
  if (::link(existing.c_str(), temporary.c_str()) != 0) {
    const int error = errno;
    if (error != EPERM && error != EOPNOTSUPP && error != EMLINK) {
      throw FileError("Cannot keep a copy of file", existing, error);
    }
    // No hard links here: a written copy does the same.
    const std::optional<std::string> contents = ReadFile(existing);
    if (!contents) throw FileError("Cannot keep a copy of file", existing, ENOENT);
    WriteFileAtomically(copy, *contents, options);
    return;
  }
  if (::rename(temporary.c_str(), copy.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    throw FileError("Cannot replace file", copy, error);
  }
  // When `copy` already was a name of the same file (a write killed after keeping
  // its backup), rename does nothing and leaves the temporary name behind.
  ::unlink(temporary.c_str());
  if (options.durable && options.syncFolder) SyncFolderOf(copy);
}

void SyncFolder(const std::filesystem::path& folder) {
  FlushFolder(folder, "Cannot make the writes durable in folder", folder);
}

int RemoveStaleTemporaryFiles(const std::filesystem::path& folder) {
  int removed = 0;
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  if (error) return 0;
  for (const std::filesystem::directory_entry& entry : entries) {
    const pid_t writer = WriterOf(entry.path().filename().string());
    if (writer == 0 || writer == ::getpid() || Alive(writer)) continue;
    std::error_code kind;
    if (!entry.is_regular_file(kind)) continue;
    if (::unlink(entry.path().c_str()) == 0) ++removed;
  }
  return removed;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.Get() < 0) {
    if (errno == ENOENT) return std::nullopt;
    throw FileError("Cannot open file", path, errno);
  }
  // A record swapped out to be the backup is rewritten in place, under a lock
  // (ReplaceThroughPrevious): a reader that opened it just before waits for that.
  LockWholeFile(file.Get(), F_RDLCK);
  std::string contents;
  char buffer[16384];
  for (;;) {
    const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
    if (count < 0) {
      if (errno == EINTR) continue;
      throw FileError("Cannot read file", path, errno);
    }
    if (count == 0) break;
    contents.append(buffer, static_cast<size_t>(count));
  }
  return contents;
}

}  // namespace strikeline
