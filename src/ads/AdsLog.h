// The ad code's diagnostic lines: "ZORVA - " and the text; values joined
// with "|", booleans written "True" or "False".
#pragma once

#include <locale>
#include <sstream>
#include <string>

#include "engine/core/Log.h"

namespace ads_log {

inline void Z(const std::string& text) { strikeline::Log::Info("ZORVA - " + text); }
inline std::string B(bool v) { return v ? "True" : "False"; }
// A number as the log writes it whatever the process's locale.
inline std::string F(float v) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << v;
  return out.str();
}

}  // namespace ads_log
