// Brings a headless run to the main menu as a player finds it: the boot
// scene, its loading steps, the game scene with the level behind the menu.
// For the tools that act on the menu's screens (shop, lucky spin, cheats).
#pragma once

// Throws std::runtime_error when the program does not come up as authored.
void BootToMainMenu();
