// The commands that open a window (play, screenshot, film, levels validate --render) run in the windowed
// executable, strikeline-window, beside this one: the headless commands then
// load no window, GL or audio library. Without that executable, or for play
// without a display, they run here, in their headless form.
#pragma once

namespace strikeline::app {

// The subcommand the arguments name (after the common options), or "".
const char* SubcommandOf(int argc, char** argv);
// For play, screenshot, film and a render of the levels: replaces this process with strikeline-window and
// the same arguments. Returns when that is not possible, and for play when the
// environment names no display (its headless demo needs no window library).
void HandOffToWindow(int argc, char** argv);

}  // namespace strikeline::app
