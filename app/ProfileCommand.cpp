#include "ProfileCommand.h"

#include <filesystem>
#include <iostream>
#include <memory>

#include "_Core/Scripts/ProfileTypes.h"
#include "_Core/Scripts/UserData/LocalData.h"
#include "_Core/Scripts/UserData/ProfileTools.h"
#include "engine/core/Paths.h"
#include "engine/save/SaveSettings.h"

namespace strikeline::app {
namespace {

int Show(const CommonOptions& common, bool json, std::ostream& out, std::ostream& err) {
  HeadlessGame game(common);
  RegisterProfileTypes();
  nlohmann::json profile;
  try {
    profile = ShowProfile();
  } catch (const std::exception& e) {
    err << "error: cannot load the profile: " << e.what() << "\n";
    return 1;
  }
  game.runtime().Quit();  // the quit save keeps a profile made here
  if (json) {
    out << profile.dump(2) << "\n";
    return 0;
  }
  out << "Profile in " << Paths::DataDir().string() << "\n";
  for (auto it = profile.begin(); it != profile.end(); ++it)
    out << "\n" << it.key() << " (file " << LocalData::EncodeString(it.key()) << ")\n" << it.value().dump(2) << "\n";
  return 0;
}

int Verify(const CommonOptions& common, std::ostream& out, std::ostream& err) {
  RegisterProfileTypes();
  const std::filesystem::path folder =
      common.dataDir.empty() ? Paths::DataDir() : std::filesystem::path(common.dataDir);
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    err << "error: no profile folder '" << folder.string() << "'\n";
    return 1;
  }
  ProfileCheck check;
  try {
    check = VerifyProfileFolder(folder, SaveSettings::Default());
  } catch (const std::exception& e) {
    err << "error: cannot read the profile folder: " << e.what() << "\n";
    return 1;
  }
  for (const RecordFileProblem& p : check.problems) out << p.record << " (file " << p.file << "): " << p.reason << "\n";
  if (!check.Good()) {
    err << check.problems.size() << " of " << check.recordFiles << " record files in " << folder.string()
        << " do not read back\n";
    return 1;
  }
  out << "All " << check.recordFiles << " record files in " << folder.string() << " read back\n";
  return 0;
}

}  // namespace

int RunProfileCommand(const CommonOptions& common, const ProfileCommandOptions& options, std::ostream& out,
                      std::ostream& err) {
  return options.action == ProfileCommandOptions::Action::Show ? Show(common, options.json, out, err)
                                                               : Verify(common, out, err);
}

// --data-dir is the app's common option; main lets every subcommand take it.
void AddProfileCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run) {
  auto options = std::make_shared<ProfileCommandOptions>();
  CLI::App* profile = app.add_subcommand("profile", "Show or check the saved player profile");
  profile->require_subcommand(1);

  CLI::App* show = profile->add_subcommand("show", "Print every record decrypted (a missing profile is made)");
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
}

}  // namespace strikeline::app
