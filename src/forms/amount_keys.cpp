#include "forms/amount_keys.h"

namespace forms {

int amountKey(const std::string& text, int keyAscii, const AmountRule& rule) {
  if (keyAscii == key::Back) return keyAscii;
  auto holds = [&text](char c) { return text.find(c) != std::string::npos; };
  if (keyAscii == '.') return rule.point && !holds('.') ? keyAscii : 0;
  if (keyAscii == '-') return rule.sign && !holds('-') ? keyAscii : 0;
  if (keyAscii < '0' || keyAscii > '9') return 0;
  if (rule.beforePoint > 0 && !holds('.') && static_cast<int>(text.size()) >= rule.beforePoint)
    return 0;
  return keyAscii;
}

void admitAmounts(TextBox& box, const AmountRule& rule) {
  box.KeyPress = [&box, rule](int& keyAscii) { keyAscii = amountKey(box.text(), keyAscii, rule); };
}

}  // namespace forms
