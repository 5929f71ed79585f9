/*
 * Turns numbers and texts into single case-file lines and turns text lines back. Encoding first
 * asks whether a text needs escaping at all; decoding tells the two forms apart by the marker at
 * the start. The damage check walks the same escapes as the decoder but strictly, where the
 * decoder makes do with what it finds, so it has to see the raw line, before decoding. A new kind
 * of escape must be added to the encoder, the decoder and the damage check together.
 */
#include "casefile/case_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/code_page.h"
#include "common/utf8.h"

namespace brm::casefile {

std::string printNumber(double value) {
  // Infinity and NaN have no form in the file and are written as zero.
  if (!std::isfinite(value)) value = 0;
  if (value == 0) return " 0 ";
  char buffer[64];
  // The sign is left off here and put back in the return. Fifteen significant digits hide binary
  // rounding: 0.1 + 0.2 prints as " .3 ".
  auto res = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                           std::chars_format::general, 15);
  std::string digits(buffer, res.ptr);
  std::size_t e = digits.find('e');
  std::string mantissa = digits.substr(0, e), exponent;
  if (e != std::string::npos) {
    // "1e+20" -> "1E+20", "1.5e-07" -> "1.5E-07"
    exponent = "E" + digits.substr(e + 1);
  }
  // Zeros may go only after a point; 100 has none and keeps its zeros.
  if (mantissa.find('.') != std::string::npos) {
    while (mantissa.back() == '0') mantissa.pop_back();
    if (mantissa.back() == '.') mantissa.pop_back();
  }
  if (mantissa.rfind("0.", 0) == 0) mantissa.erase(0, 1);
  return std::string(value < 0 ? "-" : " ") + mantissa + exponent + " ";
}

std::string printValue(const common::Variant& value) {
  if (value.isEmpty()) return "";
  if (value.isNumber()) return printNumber(value.num());
  return encodeText(value.str());
}

namespace {

bool fitsCodePage(char32_t code) { return common::cp1252Byte(code) >= 0; }

// A text that begins with the marker must be escaped too, or decodeText would take it for an
// escaped line. A backslash alone needs nothing, because unmarked lines are never unescaped.
bool needsEscape(const std::string& text) {
  if (text.rfind(kEscapeMarker, 0) == 0) return true;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '\r' || text[i] == '\n') return true;
    char32_t code = 0;
    std::size_t n = common::utf8Sequence(text, i, code);
    if (n == 0 || (n > 1 && !fitsCodePage(code))) return true;
    i += n;
  }
  return false;
}

std::string hex(std::uint32_t value) {
  char buffer[16];
  auto res = std::to_chars(buffer, buffer + sizeof buffer, value, 16);
  return std::string(buffer, res.ptr);
}

}  // namespace

std::string encodeText(const std::string& text) {
  if (!needsEscape(text)) return text;
  std::string out = kEscapeMarker;
  for (std::size_t i = 0; i < text.size();) {
    char c = text[i];
    char32_t code = 0;
    std::size_t n = common::utf8Sequence(text, i, code);
    // Once a line is marked, each backslash is doubled, or decoding would read it as the start of
    // an escape.
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else if (n == 0) {
      // A byte that is no UTF-8: kept as the byte itself.
      out += "\\x{" + hex(static_cast<unsigned char>(c)) + "}";
      n = 1;
    } else if (n > 1 && !fitsCodePage(code)) {
      out += "\\u{" + hex(code) + "}";
    } else {
      out += text.substr(i, n);
    }
    // An invalid byte counts as one step, so the loop always moves on.
    i += n == 0 ? 1 : n;
  }
  return out;
}

std::string decodeText(const std::string& line) {
  std::size_t markerLength = std::strlen(kEscapeMarker);
  if (line.rfind(kEscapeMarker, 0) != 0) return line;
  std::string out;
  for (std::size_t i = markerLength; i < line.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept as it stands.
    if (line[i] != '\\' || i + 1 >= line.size()) {
      out += line[i];
      continue;
    }
    char kind = line[++i];
    if (kind == 'r') {
      out += '\r';
    } else if (kind == 'n') {
      out += '\n';
    } else if ((kind == 'u' || kind == 'x') && i + 1 < line.size() && line[i + 1] == '{') {
      std::size_t close = line.find('}', i + 2);
      std::uint32_t code = 0;
      // Without a closing brace the decoding stops and returns the text gathered so far.
      if (close == std::string::npos) break;
      std::from_chars(line.data() + i + 2, line.data() + close, code, 16);
      if (kind == 'x')
        out += static_cast<char>(code & 0xFF);
      else
        common::appendUtf8(out, code > 0x10FFFF ? 0xFFFD : code);
      i = close;
    } else {
      out += kind;  // "\\" and anything unknown
    }
  }
  return out;
}

std::string textLineDamage(const std::string& line) {
  constexpr const char* kNul = "which holds a NUL character, which no typing gives";
  if (line.find('\0') != std::string::npos) return kNul;
  const std::size_t markerLength = std::strlen(kEscapeMarker);
  if (line.rfind(kEscapeMarker, 0) != 0) return "";
  for (std::size_t i = markerLength; i < line.size(); ++i) {
    if (line[i] != '\\') continue;
    // The NUL test above makes '\0' free to mean "the line ends after this backslash".
    const char kind = i + 1 < line.size() ? line[i + 1] : '\0';
    if (kind == '\\' || kind == 'r' || kind == 'n') {
      // Steps over the second character, so that the second half of a doubled backslash does not
      // start another escape.
      ++i;
      continue;
    }
    if ((kind != 'u' && kind != 'x') || i + 2 >= line.size() || line[i + 2] != '{')
      return "which holds " + line.substr(i, kind ? 2 : 1) +
             ", which is no escape this program writes";
    const std::size_t close = line.find('}', i + 3);
    if (close == std::string::npos)
      return "which holds the escape " + line.substr(i, 3) + " without its \"}\"";
    const std::string escape = line.substr(i, close + 1 - i);
    const char* digits = line.data() + i + 3;
    const char* end = line.data() + close;
    std::uint32_t code = 0;
    auto [stop, error] = std::from_chars(digits, end, code, 16);
    const bool number = digits != end && stop == end && error == std::errc() &&
                        static_cast<std::size_t>(end - digits) <= (kind == 'u' ? 6u : 2u);
    if (number && code == 0) return kNul;
    // encodeText writes \x only for bytes that are no UTF-8, and bytes below 0x80 are valid alone,
    // so \x{41} is damage while \x{e9} passes.
    const bool character = kind == 'u' ? code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)
                                       : code >= 0x80;  // a byte that is no UTF-8 alone
    if (!number || !character)
      return "which holds the escape " + escape + ", which stands for no character a text can hold";
    i = close;
  }
  return "";
}

}  // namespace brm::casefile
