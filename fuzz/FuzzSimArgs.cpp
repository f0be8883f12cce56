// Any bytes as the arguments of `strikeline sim` (one a line): the parse either
// takes them or refuses them with a parse error, never anything else.
#include <CLI/CLI.hpp>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "SimCommand.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args{"strikeline", "sim"};
  std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
  for (std::string line; std::getline(lines, line) && args.size() < 64;) args.push_back(line);
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());

  CLI::App app;
  strikeline::app::CommonOptions common;
  std::function<int()> run;
  strikeline::app::AddSimCommand(app, common, run);
  try {
    app.parse(static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::ParseError&) {
    return 0;
  }
  if (!run) __builtin_trap();  // a parse that passed chose the command
  return 0;
}
