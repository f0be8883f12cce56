// The commands that open a window (play, screenshot, film) run in the windowed
// executable, strikeline-window, beside this one: the headless commands then
// load no window, GL or audio library. Without that executable they run here,
// in their headless form.
#pragma once

namespace strikeline::app {

// The subcommand the arguments name (after the common options), or "".
const char* SubcommandOf(int argc, char** argv);
// For play, screenshot and film: replaces this process with strikeline-window and
// the same arguments. Returns only when that is not possible.
void HandOffToWindow(int argc, char** argv);

}  // namespace strikeline::app
