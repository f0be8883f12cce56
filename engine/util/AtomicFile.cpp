#include "engine/util/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <stdexcept>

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
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

std::filesystem::path TemporaryNameFor(const std::filesystem::path& path) {
  static std::mt19937_64 names{std::random_device{}()};
  return path.parent_path() / (path.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                               std::to_string(names() % 1000000000u));
}

void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& target) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      throw FileError("Cannot write file", target, errno);
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

void SyncFolder(const std::filesystem::path& folder, const std::filesystem::path& target) {
  FileDescriptor directory(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.Get() < 0 || ::fsync(directory.Get()) != 0) {
    throw FileError("Cannot make the write durable for file", target, errno);
  }
}

}  // namespace

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, const AtomicWriteOptions& options) {
  const std::filesystem::path temporary = TemporaryNameFor(path);
  FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
  if (file.Get() < 0) throw FileError("Cannot create a temporary file for", path, errno);
  try {
    WriteAll(file.Get(), bytes, path);
    if (options.durable && ::fsync(file.Get()) != 0) {
      throw FileError("Cannot flush file", path, errno);
    }
    if (const int error = file.Close(); error != 0) throw FileError("Cannot write file", path, error);
    if (options.failBeforeReplace && options.failBeforeReplace(temporary)) {
      throw std::runtime_error("Cannot write file '" + path.string() + "': failure injected before replacing it");
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
      throw FileError("Cannot replace file", path, errno);
    }
  } catch (...) {
    ::unlink(temporary.c_str());
    throw;
  }
  if (options.durable) SyncFolder(path.parent_path(), path);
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
  if (options.durable) SyncFolder(copy.parent_path(), copy);
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.Get() < 0) {
    if (errno == ENOENT) return std::nullopt;
    throw FileError("Cannot open file", path, errno);
  }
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
