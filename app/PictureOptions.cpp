/*
 * Helpers for commands that need a picture size or a throw-away data folder. The size is checked
 * while parsing but stays text, so a command calls ParseSize again for the numbers.
 */
#include "PictureOptions.h"

#include <CLI/CLI.hpp>
#include <regex>

namespace strikeline::app {

bool ParseSize(const std::string& text, int maxSide, int& width, int& height) {
  // At most five digits a side, so stoi can't overflow.
  static const std::regex pattern("([0-9]{1,5})x([0-9]{1,5})");
  std::smatch m;
  // The outputs are untouched here, but a size out of range has already overwritten them.
  if (!std::regex_match(text, m, pattern)) return false;
  width = std::stoi(m[1]);
  height = std::stoi(m[2]);
  return width > 0 && height > 0 && width <= maxSide && height <= maxSide;
}

CLI::Option* AddSizeOption(CLI::App& cmd, std::string& size, int maxSide, const std::string& description) {
  return cmd.add_option("--size", size, description)
      ->check(CLI::Validator(
          [maxSide](std::string& s) {
            int w = 0, h = 0;
            if (!ParseSize(s, maxSide, w, h)) return "expected WxH, each 1.." + std::to_string(maxSide) + ": " + s;
            return std::string();
          },
          "WxH"));
}

CommonOptions WithScratchDataDir(const CommonOptions& common, std::optional<TempFolder>& scratch,
                                 const std::string& prefix) {
  CommonOptions options = common;
  if (options.dataDir.empty()) {
    // The caller owns the folder and must keep `scratch` while using the options.
    scratch.emplace(prefix);
    options.dataDir = scratch->path().string();
  }
  return options;
}

}  // namespace strikeline::app
