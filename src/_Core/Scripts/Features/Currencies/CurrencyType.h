// Which kind of balance a currency gives the player.
#pragma once

enum class CurrencyType : int {
  Currency = 0,     // a double balance
  BigCurrency = 1,  // a big-number balance
};
