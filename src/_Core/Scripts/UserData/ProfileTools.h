// What `strikeline profile show` and `strikeline profile verify` do, apart from the
// command line.
#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/save/SaveSettings.h"

// Loads every known record through LocalData (a record that has no file is made
// afresh and written) and returns {"<class name>": <saved fields>, ...}. Needs a
// running runtime.
nlohmann::json ShowProfile();

struct RecordFileProblem {
  std::string file;    // file name in the folder
  std::string record;  // the class name its name encodes
  std::string reason;
};

struct ProfileCheck {
  int recordFiles = 0;  // files named like a record
  std::vector<RecordFileProblem> problems;
  bool Good() const { return problems.empty(); }
};

// Reads back, without changing anything, every record file in the folder: each file
// whose name is the Base64 of a class name. A file must decrypt under `settings` and,
// for a known record class, hold such a record. Backups and kept-aside files are
// not record files.
ProfileCheck VerifyProfileFolder(const std::filesystem::path& folder, const strikeline::SaveSettings& settings);

// The one line to refuse a run with, nothing read, moved or written: when a record
// file or backup in the folder may not be read by this user (its mode), or when the
// folder holds a profile of which no record file nor backup opens with `settings`
// (and one fails as a wrong password does). None when the profile opens, is
// damaged in part, or does not exist.
std::optional<std::string> ProfileRefusal(const std::filesystem::path& folder,
                                          const strikeline::SaveSettings& settings);

struct RecordRecovery {
  enum class Outcome { Good, Restored, NoGoodCopy };
  std::string file;    // the record file's name
  std::string record;  // its class name
  Outcome outcome = Outcome::Good;
  std::string problem;       // why the record file was not good
  std::string restoredFrom;  // Restored: the copy put in its place
  std::string keptAs;        // Restored: where the bad record file went ("" when there was none)
  // Good: the copies kept aside as damaged (".corrupt-*"), newest first, each
  // with why it does not read back ("" when it does: RestoreProfileCopy puts it back).
  std::vector<std::pair<std::string, std::string>> keptAside;
};
struct ProfileRecovery {
  std::vector<RecordRecovery> records;  // by file name
  bool Good() const {
    for (const RecordRecovery& r : records)
      if (r.outcome == RecordRecovery::Outcome::NoGoodCopy) return false;
    return true;
  }
};

// For each record named by a file in the folder whose record file is missing or
// does not verify: puts back the newest of its backup and kept-aside copies that
// opens with `settings` and verifies, keeping the bad record file aside first.
// Record files that verify are left alone.
ProfileRecovery RecoverProfileFolder(const std::filesystem::path& folder, const strikeline::SaveSettings& settings);

// Puts the copy `copyName` (a backup or kept-aside file in the folder) back as its
// record's file, the current one kept aside; returns the record's recovery, or
// throws std::invalid_argument (one line) when the name is no such copy or it does
// not read back as its record.
RecordRecovery RestoreProfileCopy(const std::filesystem::path& folder, const std::string& copyName,
                                  const strikeline::SaveSettings& settings);
