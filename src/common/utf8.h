#pragma once
// UTF-8, the program's inner text form, to and from code points.

#include <string>

namespace common {

inline void appendUtf8(std::string& out, char32_t c) {
  {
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
}

inline std::string toUtf8(const std::u32string& s) {
  std::string out;
  for (char32_t c : s) appendUtf8(out, c);
  return out;
}

// Malformed sequences become U+FFFD, one per bad byte.
inline std::u32string fromUtf8(const std::string& s) {
  std::u32string out;
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int extra = b < 0x80         ? 0
                      : (b >> 5) == 6  ? 1
                      : (b >> 4) == 14 ? 2
                      : (b >> 3) == 30 ? 3
                                       : -1;
    bool bad = extra < 0 || i + extra >= s.size() + (extra == 0 ? 1 : 0);
    char32_t c = extra <= 0 ? b : b & (0x3F >> extra);
    for (int k = 1; !bad && k <= extra; ++k) {
      const auto n = static_cast<unsigned char>(s[i + k]);
      bad = (n & 0xC0) != 0x80;
      c = (c << 6) | (n & 0x3F);
    }
    if (bad) {
      out += U'\uFFFD';
      ++i;
    } else {
      out += c;
      i += extra + 1;
    }
  }
  return out;
}

}  // namespace common
