#pragma once
// The key rule of every amount box: what a typed character may add to the box's text.

#include <string>

#include "forms/forms.h"

namespace forms {

// What an amount box admits besides Backspace (always) and the digits. Every other
// character, Enter and the control characters of copy, cut and paste included, is dropped.
struct AmountRule {
  bool point = true;  // one "." while the text holds none
  bool sign = false;  // one "-" while the text holds none
  // While the text holds no ".", digits stop once it has this many characters, so at most
  // that many stand before the point; 0 for no such limit.
  int beforePoint = 0;
};

// The character to take, 0 to drop it. ("1.5", '.') -> 0; ("12345678", '9') with
// beforePoint 8 -> 0, ("12345678", '.') -> '.'.
int amountKey(const std::string& text, int keyAscii, const AmountRule& rule = {});

// Makes the rule the box's KeyPress.
void admitAmounts(TextBox& box, const AmountRule& rule = {});

}  // namespace forms
