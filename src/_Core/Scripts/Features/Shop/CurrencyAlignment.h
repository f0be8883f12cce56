// Which side of its value a balance's icon sits on (UICurrency::CurrencyAlignment).
#pragma once

enum class CurrencyAlignment : int { Right = 0, Left = 1 };
