#include "HeadlessGame.h"

#include "GameTypes.h"
#include "engine/core/Paths.h"

namespace strikeline::app {

HeadlessGame::HeadlessGame(const CommonOptions& options, RuntimeSettings settings) : runtime_(settings) {
  if (!options.dataDir.empty()) Paths::SetDataDir(options.dataDir);
  // Headless frames advance the clock by their own time from the start; a window
  // follows the real clock unless a start is pinned, then advances from there.
  if (settings.headless || options.now) runtime_.wallClock.UseVirtualClock(options.ClockStart());
  RegisterGameTypes();
}

}  // namespace strikeline::app
