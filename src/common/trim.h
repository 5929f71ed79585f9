#pragma once
// Blanks around the program's texts.

#include <string>
#include <string_view>

namespace common {

// The text without the blanks and tabs at either end: " a b\t" -> "a b", "  " -> "".
inline std::string_view trimmedView(std::string_view text) {
  std::size_t from = text.find_first_not_of(" \t");
  if (from == std::string_view::npos) return {};
  return text.substr(from, text.find_last_not_of(" \t") - from + 1);
}

inline std::string trimmed(std::string_view text) { return std::string(trimmedView(text)); }

}  // namespace common
