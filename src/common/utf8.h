#pragma once
// UTF-8, the program's inner text form, to and from code points.

#include <cstddef>
#include <string>
#include <string_view>

namespace common {

inline void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

inline std::string toUtf8(const std::u32string& s) {
  std::string out;
  for (char32_t c : s) appendUtf8(out, c);
  return out;
}

// The length of the UTF-8 sequence at s[i] with its code point in `code`; 0 when the bytes
// there are not a whole sequence. "é" at 0 -> 2, code 0xE9; "\xC3" alone -> 0.
inline std::size_t utf8Sequence(std::string_view s, std::size_t i, char32_t& code) {
  const auto b = static_cast<unsigned char>(s[i]);
  const std::size_t n = b < 0x80         ? 1
                        : (b >> 5) == 6  ? 2
                        : (b >> 4) == 14 ? 3
                        : (b >> 3) == 30 ? 4
                                         : 0;
  if (n == 0 || i + n > s.size()) return 0;
  code = n == 1 ? b : b & (0x7F >> n);
  for (std::size_t k = 1; k < n; ++k) {
    const auto d = static_cast<unsigned char>(s[i + k]);
    if ((d & 0xC0) != 0x80) return 0;
    code = (code << 6) | (d & 0x3F);
  }
  return n;
}

// Malformed sequences become U+FFFD, one per bad byte.
inline std::u32string fromUtf8(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    char32_t c = 0;
    const std::size_t n = utf8Sequence(s, i, c);
    out += n == 0 ? U'\uFFFD' : c;
    i += n == 0 ? 1 : n;
  }
  return out;
}

// The characters of UTF-8 text, counted by the bytes that start one: "aé" -> 2.
inline int utf8Length(std::string_view text) {
  int n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// The byte offset of the character at `index` of UTF-8 text, the end when it has fewer:
// ("aéb", 2) -> 3, ("aéb", 9) -> 4.
inline std::size_t utf8Offset(std::string_view text, int index) {
  std::size_t i = 0;
  for (int k = 0; k < index && i < text.size(); ++k) {
    ++i;  // past the lead byte, then past the character's continuation bytes
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  }
  return i;
}

}  // namespace common
