// Registers every reflected type of the engine and the game, so that scenes,
// templates and configuration assets can name them. Safe to call more than once.
#pragma once

void RegisterGameTypes();
