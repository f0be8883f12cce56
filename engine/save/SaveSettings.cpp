/*
 * Builds the default settings; an empty environment variable counts as unset, and the other fields
 * keep their initialisers.
 */
#include "engine/save/SaveSettings.h"

#include <cstdlib>

namespace strikeline {

SaveSettings SaveSettings::Default() {
  SaveSettings settings;
  const char* fromEnvironment = std::getenv("STRIKELINE_SAVE_PASSWORD");
  settings.password = fromEnvironment != nullptr && *fromEnvironment != '\0' ? fromEnvironment : "qkrowtbelz";
  return settings;
}

}  // namespace strikeline
