// What the page may read of the running game, for the browser test robot and
// the page's own notices: the current view, the buttons a player can press
// now and where they are, the swing control, the character's run and the
// saved profile. Read-only: building it changes nothing in the game.
#pragma once

#include <deque>
#include <string>

namespace strikeline::web {

// The state as one JSON object, with `log`, the game's latest log lines. Positions
// are in drawable pixels of the canvas, origin top-left (the page turns them into
// CSS pixels); see app/web/shell/pre.js.
std::string StateJson(bool paused, const std::deque<std::string>& log);

}  // namespace strikeline::web
