#include "common/text_value.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace common {

double parseNumber(std::string_view text) {
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  double result = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
  if (error != std::errc() || !std::isfinite(result)) return 0;
  return result;
}

std::optional<int> toInt(double value) {
  // Both bounds are exact doubles; NaN fails either comparison.
  constexpr double kBelow = static_cast<double>(std::numeric_limits<int>::min()) - 1;
  constexpr double kAbove = static_cast<double>(std::numeric_limits<int>::max()) + 1;
  if (!(value > kBelow && value < kAbove)) return std::nullopt;
  return static_cast<int>(value);
}

double val(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  std::string number;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
  bool digits = false, point = false;
  while (i < text.size()) {
    char c = text[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    number += c;
    ++i;
  }
  if (!digits) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    std::string exponent = "e";
    if (j < text.size() && (text[j] == '-' || text[j] == '+')) exponent += text[j++];
    size_t start = j;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])))
      exponent += text[j++];
    if (j > start) number += exponent;
  }
  return parseNumber(number);
}

namespace {

// A value as sign, 15 significant digits and the decimal exponent of the first digit.
struct Decimal {
  bool negative = false;
  std::string digits;  // exactly 15 digits, or "0"
  int exponent = 0;    // value = 0.d1d2d3... * 10^(exponent+1)
};

Decimal toDecimal(double value) {
  Decimal d;
  if (!std::isfinite(value) || value == 0) {
    d.digits = "0";
    return d;
  }
  d.negative = value < 0;
  char buffer[64];
  auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                               std::chars_format::scientific, 14);
  std::string s(buffer, written.ptr);
  size_t e = s.find('e');
  for (size_t k = 0; k < e; ++k)
    if (s[k] != '.') d.digits += s[k];
  d.exponent = std::atoi(s.c_str() + e + 1);
  return d;
}

// Integer and fraction digit strings of a decimal rounded half away from zero.
void fixedDigits(const Decimal& d, int decimals, std::string& whole, std::string& fraction) {
  auto digitAt = [&](int weight) {
    int k = d.exponent - weight;
    return k >= 0 && k < static_cast<int>(d.digits.size()) ? d.digits[k] : '0';
  };
  int top = d.exponent > 0 ? d.exponent : 0;
  std::string s;
  for (int w = top; w >= -decimals; --w) s += digitAt(w);
  if (digitAt(-decimals - 1) >= '5') {
    int k = static_cast<int>(s.size()) - 1;
    while (k >= 0 && s[k] == '9') s[k--] = '0';
    if (k >= 0) {
      ++s[k];
    } else {
      s.insert(s.begin(), '1');
      ++top;
    }
  }
  whole = s.substr(0, top + 1);
  fraction = s.substr(top + 1);
  size_t nz = whole.find_first_not_of('0');
  whole = nz == std::string::npos ? "0" : whole.substr(nz);
}

bool allZero(const std::string& a, const std::string& b) {
  return a.find_first_not_of('0') == std::string::npos &&
         b.find_first_not_of('0') == std::string::npos;
}

}  // namespace

double roundDecimal(double value, int decimals) {
  Decimal d = toDecimal(value);
  std::string whole, fraction;
  fixedDigits(d, decimals, whole, fraction);
  std::string text = (d.negative ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
  return parseNumber(text);
}

std::string plainNumber(double value) {
  Decimal d = toDecimal(value);
  if (d.digits == "0") return "0";
  std::string whole, fraction;
  // 15 significant digits: keep decimals down to the 15th digit's weight.
  int decimals = 14 - d.exponent;
  if (decimals < 0) decimals = 0;
  fixedDigits(d, decimals, whole, fraction);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (allZero(whole, fraction)) return "0";
  return (d.negative ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

std::string format(double value, std::string_view pattern) {
  size_t first = pattern.find_first_of("#0");
  size_t last = pattern.find_last_of("#0");
  if (first == std::string_view::npos) return std::string(pattern);
  std::string_view prefix = pattern.substr(0, first);
  std::string_view suffix = pattern.substr(last + 1);
  std::string_view body = pattern.substr(first, last - first + 1);
  bool grouping = body.find(',') != std::string_view::npos;
  size_t point = body.find('.');
  std::string_view intPart = body.substr(0, point);
  std::string_view fracPart = point == std::string_view::npos ? "" : body.substr(point + 1);
  int decimals = static_cast<int>(fracPart.size());
  int minWhole = 0;
  for (char c : intPart)
    if (c == '0') ++minWhole;

  Decimal d = toDecimal(value);
  std::string whole, fraction;
  fixedDigits(d, decimals, whole, fraction);
  bool negative = d.negative && !allZero(whole, fraction);
  if (whole == "0" && minWhole == 0) whole = "";
  while (static_cast<int>(whole.size()) < minWhole) whole.insert(0, "0");
  if (grouping && whole.size() > 3) {
    std::string grouped;
    int n = static_cast<int>(whole.size());
    for (int k = 0; k < n; ++k) {
      grouped += whole[k];
      int remaining = n - k - 1;
      if (remaining > 0 && remaining % 3 == 0) grouped += ',';
    }
    whole = grouped;
  }
  std::string out = std::string(prefix) + whole;
  if (decimals > 0) out += "." + fraction;
  out += suffix;
  return negative ? "-" + out : out;
}

std::string settingsNumber(double value) {
  std::string text = plainNumber(value);
  bool negative = !text.empty() && text[0] == '-';
  if (negative) text.erase(0, 1);
  if (text.rfind("0.", 0) == 0) text.erase(0, 1);
  return (negative ? "-" : " ") + text + " ";
}

}  // namespace common
