#include "engine/save/SaveStore.h"

#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <system_error>

#include "engine/save/SaveCodec.h"
#include "engine/util/AtomicFile.h"

namespace strikeline {
namespace {

std::filesystem::path BackupOf(const std::filesystem::path& file) { return file.string() + ".bak"; }

// The stamp counts whole seconds, so files set aside within the same second share it;
// FreeCorruptNameFor then tells them apart by number.
std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &utc);
  return text;
}

// "<file>.corrupt-<UTC time>", with "-2", "-3", ... when that name is taken.
std::filesystem::path FreeCorruptNameFor(const std::filesystem::path& file) {
  const std::string base = file.string() + ".corrupt-" + UtcStamp();
  std::filesystem::path candidate = base;
  std::error_code error;
  // exists returns false when the lookup itself fails, so error is tested as well; otherwise a
  // name that could not be checked would pass as free.
  for (int n = 2; std::filesystem::exists(candidate, error) || error; ++n) {
    if (error) throw std::runtime_error("Cannot look at file '" + candidate.string() + "'");
    candidate = base + "-" + std::to_string(n);
  }
  return candidate;
}

// An empty acceptor takes every record that decoded.
bool Good(const nlohmann::json& value, const SaveStore::Acceptor& accept) {
  if (!accept) return true;
  try {
    return accept(value);
  } catch (const std::exception&) {
    return false;  // a shape check that throws on a wrong shape rejects it
  }
}

std::string RecordLabel(const std::string& identifier) { return "Save record \"" + identifier + "\""; }

// What is at a record's path: nothing, a readable file's text, or something that
// cannot be read as one (a folder, a device, an unreadable file), with the reason.
struct PathContents {
  bool present = false;
  std::optional<std::string> text;
  std::string damage;
};

PathContents ReadRecordPath(const std::filesystem::path& path) {
  PathContents out;
  std::error_code error;
  const std::filesystem::file_status link = std::filesystem::symlink_status(path, error);
  if (error == std::errc::no_such_file_or_directory || (!error && !std::filesystem::exists(link))) return out;
  if (error) {
    out.present = true;
    out.damage = "cannot be looked at: " + error.message();
    return out;
  }
  out.present = true;
  // Opening a fifo would block: only a regular file (or a link to one) is read.
  if (!std::filesystem::is_regular_file(std::filesystem::status(path, error))) {
    out.damage = "not a regular file";
    return out;
  }
  if (const std::string big = SaveStore::SizeProblem(std::filesystem::file_size(path, error)); !error && !big.empty()) {
    out.damage = big;
    return out;
  }
  try {
    out.text = ReadFile(path);
    if (!out.text) out.damage = "vanished while being read";
  } catch (const std::exception& e) {
    out.damage = e.what();
  }
  return out;
}

}  // namespace

std::string SaveStore::SizeProblem(std::uintmax_t bytes) {
  if (bytes <= kMaxRecordBytes) return "";
  return "larger than " + std::to_string(kMaxRecordBytes >> 20) + " MB (" + std::to_string(bytes) + " bytes)";
}

SaveStore::SaveStore(std::filesystem::path folder, SaveSettings settings, ErrorSink onError, bool readOnly)
    : folder_(std::move(folder)), settings_(std::move(settings)), onError_(std::move(onError)), readOnly_(readOnly) {
  if (settings_.iterations < 1) {
    throw std::invalid_argument("Save settings: iterations must be at least 1");
  }
  if (!onError_) {
    onError_ = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
  }
  // Writes that a killed process left half done; a live writer's files stay.
  if (!readOnly_) RemoveStaleTemporaryFiles(folder_);
}

std::filesystem::path SaveStore::FileFor(const std::string& identifier) const {
  if (identifier.empty() || identifier == "." || identifier == ".." || identifier.find('\0') != std::string::npos) {
    throw std::invalid_argument("Save record identifier \"" + identifier + "\" cannot name a file");
  }
  std::string name = identifier;
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  return folder_ / name;
}

bool SaveStore::Exists(const std::string& identifier) const {
  std::error_code error;
  return std::filesystem::exists(FileFor(identifier), error);
}

void SaveStore::Write(const std::string& identifier, const nlohmann::json& value) {
  const std::filesystem::path file = FileFor(identifier);
  if (readOnly_) throw std::runtime_error("this run only reads the profile");
  const std::string text = EncodeSaveRecord(value, settings_);
  AtomicWriteOptions options = settings_.write;
  if (batching_) {
    // Its earlier write in this batch rewrote the file that is now its backup: that
    // swap must be on the disk before the backup is rewritten in turn.
    if (unflushed_.count(identifier)) FlushBatch();
    options.syncFolder = false;
  }
  const auto known = knownGood_.find(identifier);
  // Usually the file is still the one this store last wrote, which one stat tells;
  // otherwise it is read and judged before it may become the backup.
  const bool fileAsKnown = known != knownGood_.end() && known->second.stamp && StampOf(file) == known->second.stamp;
  bool keepAsBackup = fileAsKnown;
  if (!keepAsBackup) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) {
      throw std::runtime_error("Cannot create folder '" + folder_.string() + "': " + error.message());
    }
    const PathContents current = ReadRecordPath(file);
    if (current.present) {
      keepAsBackup = current.text && ((known != knownGood_.end() && known->second.text == *current.text) ||
                                      DecodeSaveRecord(*current.text, settings_).value.has_value());
      if (!keepAsBackup) {
        // Throws when the file cannot be kept, so it is never overwritten unkept.
        const std::filesystem::path keptAs = MoveAside(file);
        onError_(RecordLabel(identifier) + ": the file being replaced " +
                 (current.text ? std::string("does not decode") : current.damage) + "; kept it as " + keptAs.string());
      }
    }
  }
  KnownFile now{text,
                keepAsBackup ? ReplaceKeepingPrevious(file, text, BackupOf(file), options)
                             : WriteFileAtomically(file, text, options),
                value};
  if (fileAsKnown) {
    // A rename keeps the file's stamp: the backup is the file known until now.
    now.backupStamp = known->second.stamp;
    now.backupValue = std::move(known->second.value);
  }
  knownGood_[identifier] = std::move(now);
  if (batching_) unflushed_.insert(identifier);
}

void SaveStore::BeginBatch() { batching_ = true; }

void SaveStore::CommitBatch() {
  batching_ = false;
  FlushBatch();
}

void SaveStore::FlushBatch() {
  if (unflushed_.empty()) return;
  unflushed_.clear();
  if (settings_.write.durable) SyncFolder(folder_);
}

bool SaveStore::Holds(const std::string& identifier, const nlohmann::json& value) const {
  const auto known = knownGood_.find(identifier);
  if (known == knownGood_.end()) return false;
  const KnownFile& k = known->second;
  if (!k.value || *k.value != value || !k.backupValue || *k.backupValue != value) return false;
  // Known from this store's own loads and writes only: decoding a file of another
  // run would cost a key derivation, and a mix of runs' salts costs the next boot one
  // derivation per salt.
  const std::filesystem::path file = FileFor(identifier);
  return k.stamp && k.backupStamp && StampOf(file) == k.stamp && StampOf(BackupOf(file)) == k.backupStamp;
}

LoadResult SaveStore::Load(const std::string& identifier, const Acceptor& accept) {
  const std::filesystem::path file = FileFor(identifier);
  // Taken before the read: a file changed after it no longer bears it.
  const std::optional<FileStamp> stamp = StampOf(file);
  const PathContents current = ReadRecordPath(file);
  if (!current.present) return LoadResult{LoadStatus::Missing, std::nullopt, {}};

  std::string reason = current.damage;
  if (current.text) {
    DecodeResult decoded = DecodeSaveRecord(*current.text, settings_);
    if (decoded.value && Good(*decoded.value, accept)) {
      knownGood_[identifier] = {*current.text, stamp, decoded.value};
      return LoadResult{LoadStatus::Loaded, std::move(decoded.value), {}};
    }
    reason = decoded.value ? "rejected as a record of its kind" : Describe(decoded.error);
  }
  const std::string problem = RecordLabel(identifier) + " cannot be used (" + reason + ")";

  LoadResult result;
  const std::filesystem::path backupFile = BackupOf(file);
  const PathContents backupRead = ReadRecordPath(backupFile);
  if (backupRead.present && !backupRead.text) onError_(RecordLabel(identifier) + ": its backup " + backupRead.damage);
  const std::optional<std::string>& backupText = backupRead.text;
  if (backupText) {
    DecodeResult backup = DecodeSaveRecord(*backupText, settings_);
    if (backup.value && Good(*backup.value, accept)) {
      result.status = LoadStatus::FromBackup;
      result.value = std::move(backup.value);
      if (readOnly_) {
        onError_(problem + "; using its backup, both left as they are");
        return result;
      }
      onError_(problem + "; using its backup");
      Restore(identifier, file, *backupText, /*copyFirst=*/current.text.has_value(), result.keptAs);
      return result;
    }
  }

  result.status = LoadStatus::Fresh;
  if (readOnly_) {
    onError_(problem + "; showing its defaults, the files left as they are");
    return result;
  }
  try {
    result.keptAs = MoveAside(file);
    onError_(problem + "; kept it as " + result.keptAs.string() + " and starting afresh");
  } catch (const std::exception& error) {
    onError_(problem + "; starting afresh; " + error.what());
  }
  if (backupRead.present) {
    try {
      const std::filesystem::path backupKeptAs = MoveAside(backupFile);
      onError_(RecordLabel(identifier) + ": its backup cannot be used either; kept it as " + backupKeptAs.string());
    } catch (const std::exception& error) {
      onError_(error.what());
    }
  }
  return result;
}

std::filesystem::path SaveStore::MoveAside(const std::filesystem::path& file) const {
  const std::filesystem::path keptAs = FreeCorruptNameFor(file);
  std::error_code error;
  std::filesystem::rename(file, keptAs, error);
  if (error) {
    throw std::runtime_error("Cannot move file '" + file.string() + "' aside: " + error.message());
  }
  return keptAs;
}

// Keeps a copy of the bad record file, then puts the good backup text back in its
// place; the record file is whole at every moment.
// A path that is no readable file (a folder) is moved aside instead of copied.
void SaveStore::Restore(const std::string& identifier, const std::filesystem::path& file, const std::string& goodText,
                        bool copyFirst, std::filesystem::path& keptAs) {
  const AtomicWriteOptions& options = settings_.write;
  try {
    if (copyFirst) {
      const std::filesystem::path copy = FreeCorruptNameFor(file);
      PreserveFileAs(file, copy, options);
      keptAs = copy;
    } else {
      keptAs = MoveAside(file);
    }
    knownGood_[identifier] = {goodText, WriteFileAtomically(file, goodText, options)};
  } catch (const std::exception& error) {
    onError_(RecordLabel(identifier) + ": cannot restore the file from its backup: " + error.what());
  }
}

}  // namespace strikeline

namespace strikeline {

std::filesystem::path SaveStore::Replace(const std::string& identifier, const std::string& fileText) {
  if (!DecodeSaveRecord(fileText, settings_).value) {
    throw std::invalid_argument(RecordLabel(identifier) + ": the replacement does not open with this password");
  }
  const std::filesystem::path file = FileFor(identifier);
  std::filesystem::path keptAs;
  if (ReadRecordPath(file).present) keptAs = MoveAside(file);
  knownGood_[identifier] = {fileText, WriteFileAtomically(file, fileText, settings_.write)};
  return keptAs;
}

}  // namespace strikeline
