#include "WindowHandOff.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

namespace strikeline::app {

namespace {
// The common options that take a value in the next argument.
bool TakesValue(const char* option) {
  return std::strcmp(option, "--data-dir") == 0 || std::strcmp(option, "--now") == 0;
}

// Whether the environment names a display the window could open on.
bool DisplayNamed() {
  for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    const char* v = std::getenv(var);
    if (v && *v) return true;
  }
  return false;
}
}  // namespace

const char* SubcommandOf(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    if (a[0] != '-') return a;
    if (TakesValue(a)) ++i;
  }
  return "";
}

void HandOffToWindow(int argc, char** argv) {
  const std::string command = SubcommandOf(argc, argv);
  bool renders = false;  // `levels validate --render`
  for (int i = 1; i < argc; ++i) renders = renders || std::strcmp(argv[i], "--render") == 0;
  if (command != "play" && command != "screenshot" && command != "film" && !(command == "levels" && renders)) return;
  // With no display, play is its headless demo, which this executable plays.
  if (command == "play" && !DisplayNamed()) return;
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return;
  const std::filesystem::path window = self.parent_path() / "strikeline-window";
  if (!std::filesystem::is_regular_file(window, ec)) return;
  execv(window.c_str(), argv);
  // Still here: the windowed executable could not start; say so, and go on headless.
  std::cerr << "warning: could not start " << window.string() << ": " << std::strerror(errno) << "\n";
}

}  // namespace strikeline::app
