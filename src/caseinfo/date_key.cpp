/*
 * Judges one key against the text already in a date box: plain refusals come first, then the
 * rewrites that supply a zero or a slash, then the limits on month and day. A result of 0 swallows
 * the key even where the text has just been rewritten; any other result is the key itself, still
 * to be added after the text.
 */
#include "caseinfo/date_key.h"

#include <algorithm>

#include "common/text_value.h"
#include "forms/forms.h"

namespace brm {

int dateKey(std::string& text, int key) {
  if (key == forms::key::Back) return key;
  bool digit = key >= '0' && key <= '9';
  if (key != '/' && !digit) return 0;
  const bool endsWithSlash = !text.empty() && text.back() == '/';
  if (key == '/' && (endsWithSlash || text.empty())) return 0;
  const auto slashes = std::count(text.begin(), text.end(), '/');
  if (key == '/' && slashes == 2) return 0;
  // No month or day "00", and no month 10 followed by a zero either.
  if (key == '0' && !text.empty() && text.back() == '0' && text.size() < 5) return 0;
  if (key == '/' && text == "0") return 0;
  if (key == '/' && text.size() == 1) {
    text = "0" + text + "/";
    return 0;
  }
  // A slash after a one-digit day: "03/5" is cut after its third character and becomes "03/" + "0"
  // + "5" + "/", so "03/05/".
  if (key == '/' && text.size() == 4) {
    text = text.substr(0, 3) + "0" + text.substr(3) + "/";
    return 0;
  }
  if (digit && ((text.size() == 2 && slashes == 0) || (text.size() == 5 && slashes == 1))) {
    text += "/";
    return key;
  }
  const std::string typed(1, static_cast<char>(key));
  if (digit && text.size() == 1 && common::val(text + typed) > 12) return 0;
  if (digit && text.size() == 4 && common::val(text.substr(3) + typed) > 31) return 0;
  return key;
}

}  // namespace brm
