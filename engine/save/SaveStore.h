// The save-file store: encrypted JSON records in one folder, one file per record
// identifier. Writes are atomic and durable and keep the previous good file as
// "<file>.bak"; a load never loses a file it cannot read (see Load). Opening a
// folder removes the temporary files of writes that a killed process left. Main
// thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

#include "engine/save/SaveSettings.h"
#include "engine/util/AtomicFile.h"

namespace strikeline {

enum class LoadStatus {
  Loaded,      // the record file was good
  FromBackup,  // the record file was bad; its backup was good and is the record file again
  Missing,     // there is no record file: a first run
  Fresh,       // the record file (and backup) were bad and were moved aside: start afresh
};

struct LoadResult {
  LoadStatus status = LoadStatus::Missing;
  std::optional<nlohmann::json> value;  // for Loaded and FromBackup
  // For FromBackup and Fresh: where the bad record file was kept; empty when it
  // could not be moved (that was reported as an error too).
  std::filesystem::path keptAs;
};

class SaveStore {
 public:
  // A record file past this size is damage, not read: the game's records are a few
  // KB, and parsing a forged giant one would take seconds and gigabytes.
  static constexpr std::uintmax_t kMaxRecordBytes = std::uintmax_t{4} << 20;
  // The reason a file of `bytes` is refused, or "" when it may be read.
  static std::string SizeProblem(std::uintmax_t bytes);

  // Receives one line per problem; the default writes to stderr.
  using ErrorSink = std::function<void(const std::string& line)>;
  // Record-shape check: false (or an exception) rejects a record that decrypted
  // and parsed.
  using Acceptor = std::function<bool(const nlohmann::json& value)>;

  // A read-only store changes nothing in the folder: no temporary files are
  // removed, a bad file is reported and left where it is (a good backup is still
  // read), and Write throws.
  SaveStore(std::filesystem::path folder, SaveSettings settings, ErrorSink onError = {}, bool readOnly = false);

  // Replaces the record (creating the folder if needed). The current file, when it
  // decodes, becomes "<file>.bak" first; when it does not, it is moved aside as
  // "<file>.corrupt-<UTC time>" instead. Throws std::runtime_error naming the file
  // when the disk write fails; the record file is then as before.
  void Write(const std::string& identifier, const nlohmann::json& value);

  // Makes the writes until CommitBatch one batch: each is written, flushed and put in
  // place as by Write, but the folder is flushed once, by CommitBatch, for them all
  // (each write's own folder flush was half its disk time). Until the commit a power
  // loss may give any of them back its previous file, whole; a killed process loses
  // nothing. A record written twice in one batch has the folder flushed before its
  // second write, so its file is whole after any crash.
  void BeginBatch();
  // Flushes the folder for the batch's writes (nothing when there were none) and ends
  // the batch. Throws std::runtime_error naming the folder when that fails; the batch
  // has ended then too.
  void CommitBatch();

  // Reads the record. A record file that does not decode, that `accept` rejects,
  // or a path there that is no readable file (a folder), gives one error line
  // naming the identifier, then: the backup when that
  // is good (FromBackup); otherwise the bad files are moved aside as
  // "<file>.corrupt-<UTC yyyymmddThhmmss>[-N]" and the result is Fresh.
  LoadResult Load(const std::string& identifier, const Acceptor& accept = {});

  // Puts `fileText`, a whole record file that must open with this password (a
  // backup or kept-aside copy), in the record's place. The current file, if any, is
  // moved aside first; returns where (empty when there was none). Throws
  // std::invalid_argument for a text that does not open, std::runtime_error naming
  // the file when the disk refuses.
  std::filesystem::path Replace(const std::string& identifier, const std::string& fileText);

  bool Exists(const std::string& identifier) const;

  // True when the record file is still the one this store last wrote or read as
  // good, holding `value`, and its backup is still the file that write replaced,
  // holding `value` too (one stat each tells): a write of `value` would leave both
  // as they read now. Reads no file, so a backup this store did not make is unknown.
  bool Holds(const std::string& identifier, const nlohmann::json& value) const;

  // The record's file: the identifier with '/' written as '_' (Base64 identifiers
  // hold '/'; file names cannot). Throws std::invalid_argument for identifiers that
  // are empty, "." or "..", or that hold a NUL character.
  std::filesystem::path FileFor(const std::string& identifier) const;
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path MoveAside(const std::filesystem::path& file) const;
  void FlushBatch();
  void Restore(const std::string& identifier, const std::filesystem::path& file, const std::string& goodText,
               bool copyFirst, std::filesystem::path& keptAs);

  std::filesystem::path folder_;
  SaveSettings settings_;
  ErrorSink onError_;
  bool readOnly_ = false;
  // The file text last written or read as good, per identifier: a file still
  // holding it need not be decrypted again before it becomes the backup. Its
  // stamp too: a file still bearing it need not even be read. The records the
  // file and its backup hold, when known (the backup's only when a write here made it).
  struct KnownFile {
    std::string text;
    std::optional<FileStamp> stamp;
    std::optional<nlohmann::json> value;
    std::optional<FileStamp> backupStamp;
    std::optional<nlohmann::json> backupValue;
  };
  std::map<std::string, KnownFile> knownGood_;
  bool batching_ = false;
  std::set<std::string> unflushed_;  // records a batch wrote since the folder was last flushed
};

}  // namespace strikeline
