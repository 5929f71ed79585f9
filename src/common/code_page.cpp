/*
 * Translates between Windows-1252 and Unicode through one 32-entry table, indexed by byte in one
 * direction and searched for the code point in the other; the string functions apply this
 * character by character.
 */
#include "common/code_page.h"

#include "common/utf8.h"

namespace common {

namespace {

// Code points of bytes 0x80 to 0x9F; 0 where Windows-1252 leaves the byte undefined.
constexpr char32_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

char32_t cp1252Char(unsigned char byte) {
  // 0x80 reads slot 0, U+20AC; 0x81 finds a 0 in slot 1 and falls through to keep its own number.
  if (byte >= 0x80 && byte < 0xA0 && kHigh[byte - 0x80] != 0) return kHigh[byte - 0x80];
  return byte;
}

int cp1252Byte(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c < 0x100)) return static_cast<int>(c);
  // The zero slots cannot match, since c = 0 has already returned above.
  for (int k = 0; k < 32; ++k)
    if (kHigh[k] == c) return 0x80 + k;
  return -1;
}

std::string utf8FromCp1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (unsigned char b : bytes) appendUtf8(out, cp1252Char(b));
  return out;
}

std::string cp1252FromUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : fromUtf8(text)) {
    int b = cp1252Byte(c);
    out += b < 0 ? '?' : static_cast<char>(b);
  }
  return out;
}

}  // namespace common
