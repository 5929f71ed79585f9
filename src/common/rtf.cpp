/*
 * Turns UTF-8 text into RTF source one code point at a time: reserved characters and breaks first,
 * then plain ASCII, then a code-page byte, and UTF-16 units for the rest.
 */
#include "common/rtf.h"

#include "common/code_page.h"
#include "common/utf8.h"

namespace common {

namespace {

void appendUnit(std::string& out, char32_t unit) {
  // \u takes a signed 16-bit number: units above 32767 are written as negatives.
  int n = unit > 0x7FFF ? static_cast<int>(unit) - 0x10000 : static_cast<int>(unit);
  out += "\\u";
  out += std::to_string(n);
  out += '?';
}

}  // namespace

void appendRtfChar(std::string& out, char32_t c) {
  switch (c) {
    case U'\\':
    case U'{':
    case U'}':
      out += '\\';
      out += static_cast<char>(c);
      return;
    case U'\t':
      // The blank belongs to the escape: without it a following letter would be read as part of
      // the control word.
      out += "\\tab ";
      return;
    case U'\n':
      out += "\\line ";
      return;
    case U'\u00A0':
      out += "\\~";
      return;
    default:
      break;
  }
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (int b = cp1252Byte(c); b >= 0) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\'";
    out += kHex[b >> 4];
    out += kHex[b & 15];
  } else if (c > 0xFFFF) {
    // U+1F600 less 0x10000 is 0xF600: its high bits give 0xD83D, its low ten 0xDE00.
    appendUnit(out, 0xD800 + ((c - 0x10000) >> 10));
    appendUnit(out, 0xDC00 + ((c - 0x10000) & 0x3FF));
  } else {
    appendUnit(out, c);
  }
}

std::string rtfEscape(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char32_t c : fromUtf8(utf8)) appendRtfChar(out, c);
  return out;
}

}  // namespace common
