// Scripted turns played in a window: the headless player drives the game
// (the same plan as sim), and every frame it steps is drawn and shown, so
// `play --frames N --report --turn ...` measures a real run rather than the
// splash. Closing the window or the frame budget ends it early.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/desktop/RenderPass.h"
#include "gameplay/HeadlessPlayer.h"

namespace strikeline {
class Runtime;
}

namespace strikeline::desktop {

struct ScriptedWindowOptions {
  int width = 540;  // window units
  int height = 960;
  int frames = 0;       // stop after this many frames; 0 = until the plan is played
  bool report = false;  // print the frame-time report (stdout)
  std::optional<int> level;
  std::vector<std::shared_ptr<RenderPass>> overlays;
};

// Returns the frames shown; throws std::runtime_error when no window opens.
int PlayScriptedInWindow(Runtime& rt, const std::vector<TurnScript>& script, const ScriptedWindowOptions& options);

}  // namespace strikeline::desktop
