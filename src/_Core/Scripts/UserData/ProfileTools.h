// What `strikeline profile show` and `strikeline profile verify` do, apart from the
// command line.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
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
