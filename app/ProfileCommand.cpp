/*
 * Shows, checks or repairs the record files of a player profile, and reports as text or JSON with
 * an exit code of 0 or 1. AddProfileCommand only parses: a subcommand's callback sets the action
 * and leaves a closure in `run`, which later goes through RunProfileCommand to the matching
 * function. Show loads the records through a headless game, while Verify and Recover start none
 * and work on the folder that ProfileFolder finds. Results go to `out` and error lines to `err`,
 * so JSON on `out` stays parseable.
 */
#include "ProfileCommand.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "_Core/Scripts/ProfileTypes.h"
#include "_Core/Scripts/UserData/LocalData.h"
#include "_Core/Scripts/UserData/ProfileTools.h"
#include "engine/core/DataDirLock.h"
#include "engine/core/Paths.h"
#include "engine/save/SaveSettings.h"

namespace strikeline::app {
namespace {

// Read-only mode is set before the game is built, so it already holds while the game starts up.
int Show(const CommonOptions& common, bool json, std::ostream& out, std::ostream& err) {
  Paths::SetDataDirReadOnly(true);  // a record with no file shows its defaults; nothing is written
  HeadlessGame game(common);
  RegisterProfileTypes();
  nlohmann::json profile;
  try {
    profile = ShowProfile();
  } catch (const std::exception& e) {
    err << "error: cannot load the profile: " << e.what() << "\n";
    return 1;
  }
  game.runtime().Quit();
  if (json) {
    out << profile.dump(2) << "\n";
    return 0;
  }
  out << "Profile in " << Paths::DataDir().string() << "\n";
  // nlohmann::json keeps object keys sorted, so records are listed by name whatever order they
  // were loaded in.
  for (auto it = profile.begin(); it != profile.end(); ++it)
    out << "\n" << it.key() << " (file " << LocalData::EncodeString(it.key()) << ")\n" << it.value().dump(2) << "\n";
  return 0;
}

// The folder of the profile, or none (said on `err`) when there is no such folder.
std::optional<std::filesystem::path> ProfileFolder(const CommonOptions& common, std::ostream& err) {
  RegisterProfileTypes();
  // No game is built on this path, so --data-dir is read here by hand; empty means the default
  // folder.
  const std::filesystem::path folder =
      common.dataDir.empty() ? Paths::DataDir() : std::filesystem::path(common.dataDir);
  std::error_code error;
  // With an error_code the test returns false instead of throwing, so a path that cannot be
  // examined gets the same message as a missing one.
  if (!std::filesystem::is_directory(folder, error)) {
    err << "error: no profile folder '" << folder.string() << "'\n";
    return std::nullopt;
  }
  return folder;
}

int Verify(const CommonOptions& common, std::ostream& out, std::ostream& err) {
  const std::optional<std::filesystem::path> found = ProfileFolder(common, err);
  if (!found) return 1;
  const std::filesystem::path& folder = *found;
  ProfileCheck check;
  try {
    check = VerifyProfileFolder(folder, SaveSettings::Default());
  } catch (const std::exception& e) {
    err << "error: cannot read the profile folder: " << e.what() << "\n";
    return 1;
  }
  // A folder without record files has no problems to list either; without this test it could pass
  // as "All 0 record files read back".
  if (check.recordFiles == 0) {
    err << "error: there is no profile in '" << folder.string() << "' (no record files)\n";
    return 1;
  }
  // The per-file lines are the result and go to `out`; only the summary, such as "2 of 5 record
  // files", goes to `err`.
  for (const RecordFileProblem& p : check.problems) out << p.record << " (file " << p.file << "): " << p.reason << "\n";
  if (!check.Good()) {
    err << check.problems.size() << " of " << check.recordFiles << " record files in " << folder.string()
        << " do not read back\n";
    return 1;
  }
  out << "All " << check.recordFiles << " record files in " << folder.string() << " read back\n";
  return 0;
}

// These words are values in the JSON output, so changing one changes what scripts read. The switch
// has no default, which lets a compiler warn when a new outcome is not handled; the last return is
// reached only by a value outside the enum.
const char* OutcomeName(RecordRecovery::Outcome outcome) {
  switch (outcome) {
    case RecordRecovery::Outcome::Good:
      return "good";
    case RecordRecovery::Outcome::Restored:
      return "restored";
    case RecordRecovery::Outcome::NoGoodCopy:
      return "no_good_copy";
  }
  return "good";
}

// Builds one entry of the "records" list, keys in insertion order. "problem", "kept_aside",
// "restored_from" and "kept_as" appear only when they apply, so a reader must test for them.
nlohmann::ordered_json RecoveryJson(const RecordRecovery& r) {
  nlohmann::ordered_json item = {{"record", r.record}, {"file", r.file}, {"outcome", OutcomeName(r.outcome)}};
  if (!r.problem.empty()) item["problem"] = r.problem;
  if (!r.keptAside.empty()) {
    nlohmann::ordered_json kept = nlohmann::ordered_json::array();
    for (const auto& [file, problem] : r.keptAside) {
      kept.push_back({{"file", file}, {"reads_back", problem.empty()}});
      if (!problem.empty()) kept.back()["problem"] = problem;
    }
    item["kept_aside"] = std::move(kept);
  }
  if (r.outcome == RecordRecovery::Outcome::Restored) {
    item["restored_from"] = r.restoredFrom;
    // Null says that there was no bad file to keep, as distinct from a missing key on a record
    // that was not restored.
    item["kept_as"] = r.keptAs.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(r.keptAs);
  }
  return item;
}

void PrintRecovery(const RecordRecovery& r, std::ostream& out) {
  out << r.record << " (file " << r.file << "): ";
  if (r.outcome == RecordRecovery::Outcome::Good) {
    out << "good, left as it is";
    for (size_t i = 0; i < r.keptAside.size(); ++i)
      out << (i ? ", " : "; kept aside: ") << r.keptAside[i].first << " ("
          << (r.keptAside[i].second.empty() ? "reads back: --from puts it back" : r.keptAside[i].second) << ")";
    out << "\n";
  } else if (r.outcome == RecordRecovery::Outcome::Restored)
    out << "restored from " << r.restoredFrom
        << (r.keptAs.empty() ? std::string(" (there was no record file)") : " (kept the bad file as " + r.keptAs + ")")
        << "\n";
  else
    out << r.problem << "; no backup or kept-aside copy opens with this password\n";
}

// Every record put right where it can be, or only the copy `from` put back; none when
// that fails (the line is on `err`).
std::optional<ProfileRecovery> RecoverRecords(const std::filesystem::path& folder, const std::string& from,
                                              std::ostream& err) {
  ProfileRecovery recovery;
  try {
    if (from.empty()) {
      recovery = RecoverProfileFolder(folder, SaveSettings::Default());
    } else {
      // One named copy gives one entry, so the empty check further down can only fire for a whole
      // folder.
      recovery.records.push_back(RestoreProfileCopy(folder, from, SaveSettings::Default()));
    }
  } catch (const std::invalid_argument& e) {
    // This handler stands before the std::exception one because invalid_argument derives from it
    // and would otherwise get the general prefix.
    err << "error: " << e.what() << "\n";
    return std::nullopt;
  } catch (const std::exception& e) {
    err << "error: cannot recover the profile: " << e.what() << "\n";
    return std::nullopt;
  }
  if (recovery.records.empty()) {
    err << "error: there is no profile in '" << folder.string() << "' (no record files)\n";
    return std::nullopt;
  }
  return recovery;
}

// Order matters: the folder must exist before it is locked, and the lock and the refusal test both
// come before RecoverRecords, which may move files.
int Recover(const CommonOptions& common, bool json, const std::string& from, std::ostream& out, std::ostream& err) {
  const std::optional<std::filesystem::path> found = ProfileFolder(common, err);
  if (!found) return 1;
  const std::filesystem::path& folder = *found;
  DataDirLock::Acquire(folder);  // it moves record files: not beside a running game
  // An unreadable record may be whole: it is not moved aside as damage.
  if (const std::optional<std::string> refusal = ProfileRefusal(folder, SaveSettings::Default())) {
    err << "error: " << *refusal << "\n";
    return 1;
  }
  const std::optional<ProfileRecovery> recovery = RecoverRecords(folder, from, err);
  if (!recovery) return 1;
  if (json) {
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    for (const RecordRecovery& r : recovery->records) records.push_back(RecoveryJson(r));
    out << nlohmann::ordered_json{{"folder", folder.string()}, {"records", records}, {"good", recovery->Good()}}.dump()
        << "\n";
  } else {
    for (const RecordRecovery& r : recovery->records) PrintRecovery(r, out);
  }
  // The report is already out in full here, so a caller sees what was restored even when the exit
  // code is 1.
  if (!recovery->Good()) {
    err << "error: some records of the profile in '" << folder.string() << "' have no good copy\n";
    return 1;
  }
  return 0;
}

}  // namespace

int RunProfileCommand(const CommonOptions& common, const ProfileCommandOptions& options, std::ostream& out,
                      std::ostream& err) {
  switch (options.action) {
    case ProfileCommandOptions::Action::Show:
      return Show(common, options.json, out, err);
    case ProfileCommandOptions::Action::Verify:
      return Verify(common, out, err);
    case ProfileCommandOptions::Action::Recover:
      return Recover(common, options.json, options.from, out, err);
  }
  return 1;
}

// --data-dir is the app's common option; main lets every subcommand take it.
void AddProfileCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run) {
  // Shared by the option bindings and the callbacks, which outlive this function; `common` and
  // `run` are held by reference and must outlive the parse and the run.
  auto options = std::make_shared<ProfileCommandOptions>();
  CLI::App* profile = app.add_subcommand("profile", "Show or check the saved player profile");
  profile->require_subcommand(1);

  CLI::App* show = profile->add_subcommand(
      "show", "Print every record decrypted (a record without a file shows its defaults; nothing is written)");
  show->add_flag("--json", options->json, "One JSON object keyed by record class");
  show->callback([options, &common, &run] {
    options->action = ProfileCommandOptions::Action::Show;
    run = [options, &common] { return RunProfileCommand(common, *options, std::cout, std::cerr); };
  });

  CLI::App* verify =
      profile->add_subcommand("verify", "Exit 0 when every record file reads back, 1 naming those that do not");
  verify->callback([options, &common, &run] {
    options->action = ProfileCommandOptions::Action::Verify;
    run = [options, &common] { return RunProfileCommand(common, *options, std::cout, std::cerr); };
  });

  CLI::App* recover = profile->add_subcommand(
      "recover", "Put back the newest good backup or kept-aside copy of each record that does not read back");
  // Writes the same field as show's flag; exactly one subcommand is required, so the two cannot
  // meet.
  recover->add_flag("--json", options->json, "One JSON object: what was done to each record");
  recover->add_option("--from", options->from,
                      "Put this backup or kept-aside copy (a file name in the folder) back as its record");
  recover->callback([options, &common, &run] {
    options->action = ProfileCommandOptions::Action::Recover;
    run = [options, &common] { return RunProfileCommand(common, *options, std::cout, std::cerr); };
  });
}

}  // namespace strikeline::app
