#pragma once
// The key filter of the date boxes (mm/dd/yy): digits, "/" and Backspace only; a one-digit
// month or day gets its leading zero, the slash after a two-digit month or day comes by
// itself, and months above 12 or days above 31 cannot be typed. It looks at the whole text
// as if the caret stood at its end and knows nothing of calendars or years.

#include <string>

namespace brm {

// The key a date box takes for `key` typed after `text` (0 when it is refused). It may
// rewrite `text` first: ("3", '/') -> "03/" and 0; ("12", '3') -> "12/" and '3';
// ("1", '3') -> "1" and 0 (no month 13).
int dateKey(std::string& text, int key);

}  // namespace brm
