// Category of an item kind; nothing in the game reads it.
#pragma once

enum class ItemCategory : int {
  Equipment = 0,
  Consumable = 1,
};
