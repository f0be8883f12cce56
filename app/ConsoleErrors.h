// For the commands whose answer is on stdout: while the object lives the game's
// lines stay off the console and only its errors reach stderr, as "error: TEXT".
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
          if (line.level == LogLevel::Error && (!shown || shown(line))) std::cerr << "error: " << line.text << "\n";
        }) {
    Log::SetConsole(false);
  }

 private:
  LogListening listening_;
};

}  // namespace strikeline::app
