/*
 * Shows the saved records, checks whether a profile folder opens and holds proper records, and
 * puts good copies back over broken ones. Files are picked by name: one counts as a record file
 * when its name decodes to a class name. Verification and recovery then read the text and test it,
 * with an empty reason meaning good. ProfileRefusal asks less, namely whether the password opens
 * anything, and LocalData calls it before making its store. Verification and refusal only read;
 * recovery and restoring write through SaveStore::Replace.
 */
#include "_Core/Scripts/UserData/ProfileTools.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <set>

#include "_Core/Scripts/UserData/LocalData.h"
#include "_Core/Scripts/UserData/ProfileRecords.h"
#include "engine/core/ReadContext.h"
#include "engine/save/SaveCodec.h"
#include "engine/save/SaveStore.h"
#include "engine/util/AtomicFile.h"
#include "engine/util/Base64.h"

nlohmann::json ShowProfile() {
  // Everything loads first: a record's first run may change another (the game
  // record's OnInit makes the player VIP).
  std::vector<std::pair<std::string, UserData*>> loaded;
  // Loading can write: LocalData makes a missing record with its defaults and saves it, unless the
  // data folder is read-only.
  for (const ProfileRecords::Kind& kind : ProfileRecords::All()) loaded.emplace_back(kind.name, kind.load());
  nlohmann::json out = nlohmann::json::object();
  // SavedFields is read only in this second pass, so the output holds the state after all the
  // loads. A loader that returned null leaves its record out.
  for (const auto& [name, record] : loaded)
    if (record) out[name] = record->SavedFields();
  return out;
}

namespace {
// The class name a record file's name encodes ('/' of Base64 is '_' in file names),
// or "" for any other file.
std::string RecordNameOf(const std::string& fileName) {
  // For example, "VXNlckN1cnJlbmN5" decodes to "UserCurrency", which passes the class name test
  // below.
  std::string identifier = fileName;
  std::replace(identifier.begin(), identifier.end(), '_', '/');
  const std::optional<std::string> decoded = strikeline::Base64Decode(identifier);
  if (!decoded || decoded->empty() || identifier.find_first_of(" \t\r\n") != std::string::npos) return "";
  const std::string& name = *decoded;
  // name[0] exists, as an empty decode has returned above. The casts matter because a chance
  // decode can give bytes above 127, and a negative char passed to isalpha or isalnum is undefined
  // behaviour.
  const bool isClassName = (std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_') &&
                           std::all_of(name.begin(), name.end(),
                                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
  return isClassName ? name : "";
}

// Every entry of the folder named like a record file (whatever kind of entry it is).
std::vector<std::filesystem::path> RecordPaths(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> paths;
  // The iterator throws when the folder is missing or cannot be opened; ProfileRefusal tests for a
  // directory before it comes here.
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (!RecordNameOf(entry.path().filename().string()).empty()) paths.push_back(entry.path());
  // Directory order is unspecified; sorting makes reports come out in the same order from run to
  // run.
  std::sort(paths.begin(), paths.end());
  return paths;
}

// The text of a regular file, or none with the reason (a folder, unreadable). A fifo
// is never opened: that would block.
std::optional<std::string> ReadRegular(const std::filesystem::path& path, std::string& reason) {
  std::error_code error;
  // status follows links, so a link to a regular file is read. symlink_status looks at the entry
  // itself, so a dangling link is reported as "not a regular file" rather than "missing".
  if (!std::filesystem::is_regular_file(std::filesystem::status(path, error))) {
    reason = std::filesystem::exists(std::filesystem::symlink_status(path, error)) ? "not a regular file" : "missing";
    return std::nullopt;
  }
  // When the size cannot be found, file_size sets `error` and returns the largest value, whatever
  // SizeProblem says of that. The error test ignores that verdict and the clear below drops its
  // text, so the read itself decides.
  if (reason = strikeline::SaveStore::SizeProblem(std::filesystem::file_size(path, error)); !error && !reason.empty())
    return std::nullopt;
  reason.clear();
  try {
    std::optional<std::string> text = strikeline::ReadFile(path);
    if (!text) reason = "cannot be read";
    return text;
  } catch (const std::exception& e) {
    reason = e.what();
    return std::nullopt;
  }
}

// Why the record text does not hold a good record of its class, or "".
std::string RecordProblem(const std::string& text, const std::string& record, const std::string& fileName,
                          const strikeline::SaveSettings& settings) {
  const strikeline::DecodeResult decoded = strikeline::DecodeSaveRecord(text, settings);
  if (!decoded.value) return strikeline::Describe(decoded.error);
  // A class the catalogue does not know passes as soon as its text decodes, so the kinds must be
  // registered before this runs for their fields to be checked.
  if (const std::optional<ProfileRecords::Kind> kind = ProfileRecords::Find(record)) {
    try {
      kind->check(*decoded.value, fileName);
    } catch (const strikeline::AssetError& e) {
      // An empty jsonPath stands for the whole document and is shown as "/".
      return "not a " + record + " record: " + (e.jsonPath.empty() ? "/" : e.jsonPath) + ": " + e.problem;
    }
  }
  return "";
}
}  // namespace

ProfileCheck VerifyProfileFolder(const std::filesystem::path& folder, const strikeline::SaveSettings& settings) {
  ProfileCheck check;
  for (const std::filesystem::path& path : RecordPaths(folder)) {
    const std::string fileName = path.filename().string();
    const std::string record = RecordNameOf(fileName);
    // Counted before the test, and each file adds one problem at most: 5 record files with 2
    // problems means 3 good ones.
    ++check.recordFiles;
    std::string reason;
    if (const std::optional<std::string> text = ReadRegular(path, reason))
      reason = RecordProblem(*text, record, fileName, settings);
    if (!reason.empty()) check.problems.push_back({fileName, record, std::move(reason)});
  }
  return check;
}

namespace {
// The first record file or backup that is there but that this user may not read
// (its mode, say), with the reason.
std::optional<std::pair<std::filesystem::path, std::string>> UnreadableRecordFile(const std::filesystem::path& folder) {
  for (const std::filesystem::path& path : RecordPaths(folder)) {
    for (const std::filesystem::path& file : {path, std::filesystem::path(path.string() + ".bak")}) {
      std::error_code error;
      if (!std::filesystem::is_regular_file(std::filesystem::status(file, error))) continue;
      // Opening the file asks the system itself, which covers access rules that the mode bits do
      // not show.
      const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
      if (fd >= 0) {
        ::close(fd);
        continue;
      }
      // Only a refused permission counts here; another failure to open is left to the reading
      // step. errno is still that of open, because close runs only on the other branch.
      if (errno == EACCES || errno == EPERM) return std::make_pair(file, std::string(std::strerror(errno)));
    }
  }
  return std::nullopt;
}
}  // namespace

std::optional<std::string> ProfileRefusal(const std::filesystem::path& folder,
                                          const strikeline::SaveSettings& settings) {
  std::error_code error;
  // Without a folder there is no progress to protect, so a first run is not refused.
  if (!std::filesystem::is_directory(folder, error)) return std::nullopt;
  // Not damage: the file may be whole, and moving it aside would look like lost progress.
  if (const auto unreadable = UnreadableRecordFile(folder)) {
    const std::string name = unreadable->first.filename().string();
    // The 4 characters of ".bak" must go before the name can be decoded to its class.
    const std::string record = RecordNameOf(name.ends_with(".bak") ? name.substr(0, name.size() - 4) : name);
    return "cannot read the record file '" + unreadable->first.string() + "' (" + record + "): " + unreadable->second +
           "; nothing was changed";
  }
  // Counts the files whose tag does not match. A single file that opens proves the password and
  // ends the search, however many others failed.
  int wrongKey = 0;
  for (const std::filesystem::path& path : RecordPaths(folder)) {
    for (const std::filesystem::path& file : {path, std::filesystem::path(path.string() + ".bak")}) {
      std::string reason;
      const std::optional<std::string> text = ReadRegular(file, reason);
      if (!text) continue;
      const strikeline::DecodeResult decoded = strikeline::DecodeSaveRecord(*text, settings);
      if (decoded.value) return std::nullopt;  // one record opens: damage, if anything, is handled per record
      if (decoded.error == strikeline::DecodeError::TagMismatch) ++wrongKey;
    }
  }
  // Files that are all damaged in other ways do not point to the password: three of them give 0
  // and no refusal, while one tag mismatch among them is enough to refuse.
  if (wrongKey == 0) return std::nullopt;
  return "the profile in '" + folder.string() +
         "' does not open with this password (the save password setting, STRIKELINE_SAVE_PASSWORD); nothing was "
         "changed";
}

namespace {
// The kept copies of a record file, newest first: its backup and the files moved aside.
std::vector<std::filesystem::path> CopiesOf(const std::filesystem::path& folder, const std::string& fileName) {
  std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // rfind from position 0 can match only at the start of the name, so this is a prefix test.
    const bool copy = name == fileName + ".bak" || name.rfind(fileName + ".corrupt-", 0) == 0;
    std::error_code error;
    if (!copy || !entry.is_regular_file(error)) continue;
    // If the time cannot be read, last_write_time returns the smallest time and the copy sorts
    // last.
    found.emplace_back(entry.last_write_time(error), entry.path());
  }
  // Copies with equal times go by path, greatest first, so the choice does not depend on directory
  // order.
  std::sort(found.begin(), found.end(),
            [](const auto& a, const auto& b) { return a.first != b.first ? a.first > b.first : a.second > b.second; });
  std::vector<std::filesystem::path> out;
  for (auto& [time, path] : found) out.push_back(std::move(path));
  return out;
}
}  // namespace

ProfileRecovery RecoverProfileFolder(const std::filesystem::path& folder, const strikeline::SaveSettings& settings) {
  ProfileRecovery recovery;
  // Each record named by a file in the folder: the record file itself or a kept copy.
  std::set<std::string> fileNames;
  // All names are gathered before the first Replace, since changing a folder while iterating over
  // it may or may not show up in the walk.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    // The ".corrupt-" tail is cut first, as it may follow ".bak". A record file and its copies all
    // shrink to one name, which the set holds once, so a record with only copies left is still
    // found.
    if (const size_t mark = name.find(".corrupt-"); mark != std::string::npos) name.resize(mark);
    if (name.size() > 4 && name.ends_with(".bak")) name.resize(name.size() - 4);
    if (!RecordNameOf(name).empty()) fileNames.insert(name);
  }
  // The store's own lines are dropped; the caller learns the outcome from the returned records.
  strikeline::SaveStore store(folder, settings, [](const std::string&) {});
  for (const std::string& fileName : fileNames) {
    RecordRecovery item;
    item.file = fileName;
    item.record = RecordNameOf(fileName);
    std::string reason;
    const std::optional<std::string> current = ReadRegular(folder / fileName, reason);
    if (current) reason = RecordProblem(*current, item.record, fileName, settings);
    // A record file that is gone has the reason "missing" and so goes on to the copies just as a
    // damaged one does.
    if (reason.empty()) {
      item.outcome = RecordRecovery::Outcome::Good;
      // A record made afresh over a damaged one reads back: what was kept aside is offered.
      for (const std::filesystem::path& copy : CopiesOf(folder, fileName)) {
        if (copy.filename().string().find(".corrupt-") == std::string::npos) continue;
        std::string copyReason;
        if (const std::optional<std::string> text = ReadRegular(copy, copyReason))
          copyReason = RecordProblem(*text, item.record, fileName, settings);
        // An empty copyReason marks a copy that reads back; its name is in the form
        // RestoreProfileCopy takes.
        item.keptAside.emplace_back(copy.filename().string(), copyReason);
      }
      recovery.records.push_back(std::move(item));
      continue;
    }
    item.problem = reason;
    // Stands unless the loop below finds a copy that passes. Copies come newest first, so with a
    // damaged backup from 10:00 and a good kept-aside file from 09:00, the latter is restored.
    item.outcome = RecordRecovery::Outcome::NoGoodCopy;
    for (const std::filesystem::path& copy : CopiesOf(folder, fileName)) {
      std::string copyReason;
      const std::optional<std::string> text = ReadRegular(copy, copyReason);
      if (!text || !RecordProblem(*text, item.record, fileName, settings).empty()) continue;
      // The copy's text goes back as it was read, still encoded. The identifier is made anew from
      // the class name, because the file name has '_' where Base64 has '/'.
      const std::filesystem::path keptAs = store.Replace(LocalData::EncodeString(item.record), *text);
      item.outcome = RecordRecovery::Outcome::Restored;
      item.restoredFrom = copy.filename().string();
      item.keptAs = keptAs.empty() ? "" : keptAs.filename().string();
      break;
    }
    recovery.records.push_back(std::move(item));
  }
  return recovery;
}

RecordRecovery RestoreProfileCopy(const std::filesystem::path& folder, const std::string& copyName,
                                  const strikeline::SaveSettings& settings) {
  std::string fileName = copyName;
  if (const size_t mark = fileName.find(".corrupt-"); mark != std::string::npos) fileName.resize(mark);
  if (fileName.size() > 4 && fileName.ends_with(".bak")) fileName.resize(fileName.size() - 4);
  RecordRecovery item;
  item.file = fileName;
  item.record = RecordNameOf(fileName);
  // An unchanged name had no copy suffix, so it is the record file itself or something else. A
  // slash would lead out of the folder.
  if (item.record.empty() || fileName == copyName || copyName.find('/') != std::string::npos)
    throw std::invalid_argument("--from " + copyName + ": not a backup or kept-aside copy of a record file");
  std::string reason;
  const std::optional<std::string> text = ReadRegular(folder / copyName, reason);
  if (text) reason = RecordProblem(*text, item.record, fileName, settings);
  // Both throws come before the store is made, so a rejected copy changes nothing in the folder.
  if (!reason.empty()) throw std::invalid_argument("--from " + copyName + ": " + reason);
  strikeline::SaveStore store(folder, settings, [](const std::string&) {});
  // Unlike RecoverProfileFolder, this does not look at the current record file first: a good one
  // is replaced too.
  const std::filesystem::path keptAs = store.Replace(LocalData::EncodeString(item.record), *text);
  item.outcome = RecordRecovery::Outcome::Restored;
  item.restoredFrom = copyName;
  item.keptAs = keptAs.empty() ? "" : keptAs.filename().string();
  return item;
}
