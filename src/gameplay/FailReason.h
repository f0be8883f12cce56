// Why a run failed, or went weakly, so the game can tell the player what to do differently.
#pragma once

enum class FailReason {
  None,              // not failed, or for a reason the player did not cause
  TouchedTooEarly,   // the touch began before the character reached the tap zone
  NoTouchInTapZone,  // the character left the tap zone with no touch
  HeldTooLong,       // the touch was still held when the character left the release zone
  LetGoEarly,        // let go before the release zone: a launch, but a weak one
};
