#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <iosfwd>

#include "HeadlessGame.h"

namespace strikeline::app {

struct ProfileCommandOptions {
  enum class Action { Show, Verify, Recover };
  Action action = Action::Show;
  bool json = false;  // show, recover: one JSON object instead of a listing
  std::string from;   // recover: put this backup or kept-aside copy back as its record
};

// `strikeline profile show [--json] [--data-dir DIR]`: every record decrypted (a
// record without a file shows its defaults); it writes nothing. `strikeline profile verify
// [--data-dir DIR]`: 0 when every record file in the folder reads back, else 1 with
// one line per file that does not (and 1 when there is no profile at all).
// `strikeline profile recover [--json]`: for each record file that does not read
// back, the newest backup or kept-aside copy that does is put back (the bad file
// kept aside); 1 when a record has no such copy. A record that reads back lists
// the copies kept aside from it (a record made afresh over a damaged one), and
// `--from FILE` puts one of them back. The password is never printed.
int RunProfileCommand(const CommonOptions& common, const ProfileCommandOptions& options, std::ostream& out,
                      std::ostream& err);

// Adds `profile` with `show` and `verify`; the chosen one is left in `run`.
void AddProfileCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run);

}  // namespace strikeline::app
