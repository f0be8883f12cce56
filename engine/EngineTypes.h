// Registers every reflected engine type with the type registry, so that
// authored JSON can name them. Safe to call more than once.
#pragma once

namespace strikeline {
void RegisterEngineTypes();
}
