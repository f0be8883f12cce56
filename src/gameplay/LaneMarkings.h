// What the lane shows a first-time player: a marking over the tap zone
// ("TAP & HOLD"), one over the release zone ("LET GO") and chevrons along
// the speed-up strip. Painted on a level map when it loads; a zone that
// already has a "Marking" child, or a strip with a texture of its own, keeps
// what the level authored. Textures: Lane/TapZone, Lane/ReleaseZone, Lane/Strip.
#pragma once

namespace strikeline {
class GameObject;
}

namespace LaneMarkings {
void Dress(strikeline::GameObject& map);
}
