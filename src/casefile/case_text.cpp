#include "casefile/case_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/text_file.h"

namespace brm::casefile {

std::string printNumber(double value) {
  if (!std::isfinite(value)) value = 0;
  if (value == 0) return " 0 ";
  char buffer[64];
  auto res = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                           std::chars_format::general, 15);
  std::string digits(buffer, res.ptr);
  std::size_t e = digits.find('e');
  std::string mantissa = digits.substr(0, e), exponent;
  if (e != std::string::npos) {
    // "1e+20" -> "1E+20", "1.5e-07" -> "1.5E-07"
    exponent = "E" + digits.substr(e + 1);
  }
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

double readNumber(const std::string& line) {
  std::size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  std::size_t start = i;
  bool negative = false;
  if (i < line.size() && (line[i] == '-' || line[i] == '+')) {
    negative = line[i] == '-';
    start = ++i;
  }
  bool digits = false, point = false;
  while (i < line.size()) {
    char c = line[i];
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    ++i;
  }
  if (!digits) return 0;
  if (i < line.size() && (line[i] == 'e' || line[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < line.size() && (line[j] == '-' || line[j] == '+')) ++j;
    std::size_t k = j;
    while (k < line.size() && line[k] >= '0' && line[k] <= '9') ++k;
    if (k > j) i = k;
  }
  std::string token = line.substr(start, i - start);
  if (token[0] == '.') token.insert(token.begin(), '0');
  double value = 0;
  auto res = std::from_chars(token.data(), token.data() + token.size(), value);
  if (res.ec != std::errc() || !std::isfinite(value)) return 0;
  return negative ? -value : value;
}

namespace {

// The length of the UTF-8 sequence at `text[i]`, 0 when it is not a valid one.
std::size_t sequenceLength(const std::string& text, std::size_t i, std::uint32_t& code) {
  unsigned char c = static_cast<unsigned char>(text[i]);
  std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  if (n == 0 || i + n > text.size()) return 0;
  code = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
  for (std::size_t k = 1; k < n; ++k) {
    unsigned char d = static_cast<unsigned char>(text[i + k]);
    if ((d >> 6) != 2) return 0;
    code = (code << 6) | (d & 0x3F);
  }
  return n;
}

bool fitsCodePage(const std::string& character) {
  return character == "?" || common::cp1252FromUtf8(character) != "?";
}

bool needsEscape(const std::string& text) {
  if (text.rfind(kEscapeMarker, 0) == 0) return true;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '\r' || text[i] == '\n') return true;
    std::uint32_t code = 0;
    std::size_t n = sequenceLength(text, i, code);
    if (n == 0 || (n > 1 && !fitsCodePage(text.substr(i, n)))) return true;
    i += n;
  }
  return false;
}

std::string hex(std::uint32_t value) {
  char buffer[16];
  auto res = std::to_chars(buffer, buffer + sizeof buffer, value, 16);
  return std::string(buffer, res.ptr);
}

void appendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

std::string encodeText(const std::string& text) {
  if (!needsEscape(text)) return text;
  std::string out = kEscapeMarker;
  for (std::size_t i = 0; i < text.size();) {
    char c = text[i];
    std::uint32_t code = 0;
    std::size_t n = sequenceLength(text, i, code);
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
    } else if (n > 1 && !fitsCodePage(text.substr(i, n))) {
      out += "\\u{" + hex(code) + "}";
    } else {
      out += text.substr(i, n);
    }
    i += n == 0 ? 1 : n;
  }
  return out;
}

std::string decodeText(const std::string& line) {
  std::size_t markerLength = std::strlen(kEscapeMarker);
  if (line.rfind(kEscapeMarker, 0) != 0) return line;
  std::string out;
  for (std::size_t i = markerLength; i < line.size(); ++i) {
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
      if (close == std::string::npos) break;
      std::from_chars(line.data() + i + 2, line.data() + close, code, 16);
      if (kind == 'x')
        out += static_cast<char>(code & 0xFF);
      else
        appendUtf8(out, code > 0x10FFFF ? 0xFFFD : code);
      i = close;
    } else {
      out += kind;  // "\\" and anything unknown
    }
  }
  return out;
}

}  // namespace brm::casefile
