#pragma once
// Lines of fixed columns (the affidavit's items, the dependent children) counted in
// characters, as the case file holds them one byte a letter: a letter of two bytes of UTF-8
// still takes one column.

#include <algorithm>
#include <string>
#include <string_view>

#include "common/utf8.h"

namespace common {

// Columns `first` to `last` of a line, counted from 1, as far as the line reaches.
// columns("abcdef", 2, 4) -> "bcd", columns("aüb", 2, 9) -> "üb", columns("ab", 5, 9) -> "".
inline std::string columns(std::string_view line, std::size_t first, std::size_t last) {
  if (first < 1 || last < first || first > line.size()) return "";
  // A line has no more characters than bytes.
  const std::size_t from = utf8Offset(line, static_cast<int>(first - 1));
  const std::size_t to = utf8Offset(line, static_cast<int>(std::min(last, line.size())));
  return std::string(line.substr(from, to - from));
}

// Column `first` to the end of the line: columnsFrom("aübc", 3) -> "bc".
inline std::string columnsFrom(std::string_view line, std::size_t first) {
  return columns(line, first, line.size());
}

// Text left-justified in a column of `width`: filled with blanks, or cut to the column.
inline std::string leftJustified(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, utf8Offset(text, static_cast<int>(width))));
  const auto length = static_cast<std::size_t>(utf8Length(out));
  if (length < width) out.append(width - length, ' ');
  return out;
}

// Text right-justified in a column of `width`. A longer text is kept whole: it is an amount,
// whose callers keep it within its column.
inline std::string rightJustified(std::string_view text, std::size_t width) {
  const auto length = static_cast<std::size_t>(utf8Length(text));
  return std::string(length < width ? width - length : 0, ' ') + std::string(text);
}

}  // namespace common
