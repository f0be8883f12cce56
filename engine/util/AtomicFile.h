// Whole-file writes that either replace the file completely or leave it as it was,
// even across a crash or power loss.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace strikeline {

struct AtomicWriteOptions {
  // fsync the file and its folder so that the new contents survive power loss.
  // Off only where durability does not matter (benchmarks).
  bool durable = true;
  // With durable: the folder too, once the new name is in place. Writes made as one
  // batch turn it off and flush the folder once after the last (SyncFolder).
  bool syncFolder = true;
  // Test hook: called with the file that holds the new contents (a temporary file,
  // or the previous copy a replace rewrites) once it is fully written, before it
  // replaces the target; returning true makes the write fail there.
  std::function<bool(const std::filesystem::path& newContents)> failBeforeReplace;
};

// The identity of a file's current contents as the file system tells it: a file
// replaced (a new inode) or written in place (a new size or modification time)
// gets another one. Lets a writer know, from one stat, that a file is still what
// it last wrote.
struct FileStamp {
  unsigned long long device = 0, inode = 0;
  long long size = -1, modifiedNs = 0;
  bool operator==(const FileStamp&) const = default;
};

// The stamp of the regular file at `path` (links followed), or none when there is
// no readable regular file there.
std::optional<FileStamp> StampOf(const std::filesystem::path& path);

// Writes `bytes` to a new temporary file in the same folder and renames it over
// `path`. Throws std::runtime_error naming the file on failure; then the previous
// file is untouched and the temporary file is gone. New files are private (0600).
// Returns the stamp of the new `path`.
FileStamp WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                              const AtomicWriteOptions& options = {});

// Makes `copy` a second name for the current contents of `existing` (a hard link,
// or a written copy where the file system has none), replacing any earlier `copy`
// atomically. Both must be in the same folder. Throws std::runtime_error naming the
// files on failure; `copy` is then as before.
void PreserveFileAs(const std::filesystem::path& existing, const std::filesystem::path& copy,
                    const AtomicWriteOptions& options = {});

// Replaces `path` with `bytes` and makes `previous` (same folder) hold what `path`
// held: at every moment `path` is whole. The new contents are written over
// `previous` itself, flushed, and the two names swapped in one rename, so no file
// is made or freed; `previous` is the earlier copy or the one before, except while
// it is being rewritten, under a record lock that another process writing or
// reading it (ReadFile) waits for. Where there is no `previous` of its own (none,
// a link, no plain file) or names cannot be swapped, a new temporary file takes
// its place as WriteFileAtomically does. Throws std::runtime_error naming the file on failure;
// `path` is then as before, and `previous` as before or, when the failure came
// while rewriting it, gone. Returns the stamp of the new `path`.
FileStamp ReplaceKeepingPrevious(const std::filesystem::path& path, std::string_view bytes,
                                 const std::filesystem::path& previous, const AtomicWriteOptions& options = {});

// Flushes the folder's names (renames, new files) to the disk. Throws
// std::runtime_error naming the folder on failure.
void SyncFolder(const std::filesystem::path& folder);

// Removes the temporary files "<file>.tmp-<pid>-<n>" in `folder` that a write of a
// process no longer running left behind (a kill mid-write); those of live processes,
// this one included, stay. Returns how many went; a folder that cannot be listed is
// left alone.
int RemoveStaleTemporaryFiles(const std::filesystem::path& folder);

// The whole contents, or none when there is no such file. Throws std::runtime_error
// naming the file when it exists but cannot be read. Waits while another process
// rewrites the file in place (a backup that was the record when it was opened).
std::optional<std::string> ReadFile(const std::filesystem::path& path);

}  // namespace strikeline
