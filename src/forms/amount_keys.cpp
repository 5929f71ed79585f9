#include "forms/amount_keys.h"

#include <algorithm>
#include <string_view>

#include "common/trim.h"
#include "common/utf8.h"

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

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The whole part of a number without the commas that group its thousands ("12,345" ->
// "12345"); nullopt when a comma stands anywhere else ("1,5", "12,34", ",5").
std::optional<std::string> ungrouped(std::string_view whole) {
  if (whole.find(',') == std::string_view::npos) return std::string(whole);
  std::string digits;
  std::size_t group = 0;
  for (std::size_t i = 0; i <= whole.size(); ++i) {
    if (i < whole.size() && whole[i] != ',') {
      digits += whole[i];
      ++group;
      continue;
    }
    // A group ends: the first holds one to three digits, every other exactly three.
    const bool first = digits.size() == group;
    if (group == 0 || group > 3 || (!first && group != 3)) return std::nullopt;
    group = 0;
  }
  return digits;
}

}  // namespace

std::optional<std::string> pastedAmount(const TextBox& box, const std::string& pasted,
                                        const AmountRule& rule) {
  const std::string_view text = common::trimmedView(pasted);
  // The number: a sign, the whole part (maybe grouped), a point and decimals.
  std::size_t i = 0;
  std::string piece;
  if (i < text.size() && text[i] == '-') piece += text[i++];
  const std::size_t wholeStart = i;
  while (i < text.size() && (isDigit(text[i]) || text[i] == ',')) ++i;
  std::optional<std::string> whole = ungrouped(text.substr(wholeStart, i - wholeStart));
  if (!whole) return std::nullopt;
  piece += *whole;
  if (i < text.size() && text[i] == '.') piece += text[i++];
  while (i < text.size() && isDigit(text[i])) piece += text[i++];
  if (i != text.size() || std::none_of(piece.begin(), piece.end(), isDigit)) return std::nullopt;

  // The box's text as the paste leaves it, which typing by the rule must be able to give.
  const std::string& now = box.text();
  const int length = common::utf8Length(now);
  const int start = std::clamp(box.selStart, 0, length);
  const int count = std::clamp(box.selLength, 0, length - start);
  std::string after = now;
  const std::size_t from = common::utf8Offset(after, start);
  after.replace(from, common::utf8Offset(after, start + count) - from, piece);
  if (box.maxLength > 0 && common::utf8Length(after) > box.maxLength) return std::nullopt;
  std::string typed;
  for (char c : after) {
    if (amountKey(typed, static_cast<unsigned char>(c), rule) == 0) return std::nullopt;
    typed += c;
  }
  return piece;
}

void admitAmounts(TextBox& box, const AmountRule& rule) {
  box.KeyPress = [&box, rule](int& keyAscii) { keyAscii = amountKey(box.text(), keyAscii, rule); };
  admitAmountPastes(box, rule);
}

void admitAmountPastes(TextBox& box, const AmountRule& rule) {
  box.PasteRule = [&box, rule](const std::string& pasted) {
    return pastedAmount(box, pasted, rule);
  };
}

}  // namespace forms
