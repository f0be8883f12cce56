// Registers the reflected audio types of the engine, so that authored JSON
// can name them. Safe to call more than once.
#pragma once

namespace strikeline {
void RegisterAudioTypes();
}
