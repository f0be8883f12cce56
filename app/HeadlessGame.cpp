/*
 * Creates the runtime first, then applies a non-empty data folder before registering the game
 * types.
 */
#include "HeadlessGame.h"

#include "GameTypes.h"
#include "engine/core/Paths.h"

namespace strikeline::app {

HeadlessGame::HeadlessGame(const CommonOptions& options, RuntimeSettings settings) : runtime_(settings) {
  if (!options.dataDir.empty()) Paths::SetDataDir(options.dataDir);
  RegisterGameTypes();
}

}  // namespace strikeline::app
