// Checks every command's options share, added once over the whole command tree
// so that no option is left out: numbers are plain decimal (CLI11 alone also
// takes "0x10", "0b1", "nan" and "inf", and saturates past a uint64's range), and
// no value is empty (an empty --data-dir would mean the default folder). A value
// that fails is a bad argument: exit 2 and one line.
#pragma once

namespace CLI {
class App;
}

namespace strikeline::app {

// Adds the checks to every option and positional of `app` and its subcommands.
void AddArgumentChecks(CLI::App& app);

}  // namespace strikeline::app
