#pragma once
// The key rule of every amount box: what a typed character may add to the box's text, and
// what a paste may.

#include <optional>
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

// What a paste puts in place of an amount box's selection: the pasted text without the
// blanks around it and without the commas that group its thousands, when it is a number and
// the box's text would then be one that typing it by the rule could give, within the box's
// maxLength; nullopt otherwise. "12,345.67" -> "12345.67"; " 250 " -> "250"; "1,5", "$5",
// "12a" -> nullopt; "5" at the caret of "1.5" -> "5"; ".5" there -> nullopt.
std::optional<std::string> pastedAmount(const TextBox& box, const std::string& pasted,
                                        const AmountRule& rule = {});

// Makes the rule the box's KeyPress and its PasteRule.
void admitAmounts(TextBox& box, const AmountRule& rule = {});
// Makes the rule only the box's PasteRule, for a box whose KeyPress applies it among steps of
// its own.
void admitAmountPastes(TextBox& box, const AmountRule& rule = {});

}  // namespace forms
