// Whether the saved records can still be reached: not once the run is quitting,
// when the store may already be gone under the widgets being torn down.
#pragma once

#include "engine/core/Runtime.h"

inline bool RecordsReachable() {
  return strikeline::Runtime::HasCurrent() && !strikeline::Runtime::Current().quitting();
}
