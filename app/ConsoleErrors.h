// For the commands whose answer is on stdout: while the object lives the game's
// lines stay off the console and only its errors reach stderr, as "error: TEXT",
// the save store's among them (a damaged record kept aside is never silent). A
// save that failed is left to main, which reports the first one as the run ends.
#pragma once

#include <functional>
#include <iostream>

#include "engine/core/Log.h"

namespace strikeline::app {

class ConsoleErrors {
 public:
  // `shown` leaves out the errors the command reports its own way.
  explicit ConsoleErrors(std::function<bool(const LogLine&)> shown = {})
      : listening_([shown = std::move(shown)](const LogLine& line) {
          if (line.level != LogLevel::Error || line.text.starts_with(kSaveFailure)) return;
          if (!shown || shown(line)) std::cerr << "error: " << line.text << "\n";
        }) {
    Log::SetConsole(false);
  }

 private:
  static constexpr const char* kSaveFailure = "LocalData: cannot save ";
  LogListening listening_;
};

}  // namespace strikeline::app
