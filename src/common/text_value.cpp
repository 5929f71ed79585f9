/*
 * Turns text into doubles and doubles into text, independent of the locale. Of the readers, val
 * and parseNumber take the number at the start and give 0 on failure, while numberText demands the
 * whole text and gives nullopt. Writing and rounding first reduce a double to 15 significant
 * decimal digits and round those, so that binary residue does not show. The reduction has a fast
 * integer road (fifteenDigits, roundedUnits) and a slower one through digit strings (toDecimal,
 * fixedDigits). Both must give the same digits, since the size of the value and the decimals asked
 * for decide which one runs.
 */
#include "common/text_value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "common/trim.h"

namespace common {

double parseNumber(std::string_view text) {
  // from_chars refuses a leading plus, so one is dropped here. It skips no blanks either: " 5"
  // gives 0, where val gives 5.
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  double result = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
  // Catches text that is no number and one beyond a double, and also "inf" and "nan", which
  // from_chars reads without an error.
  if (error != std::errc() || !std::isfinite(result)) return 0;
  return result;
}

std::optional<int> toInt(double value) {
  // Both bounds are exact doubles; NaN fails either comparison.
  constexpr double kBelow = static_cast<double>(std::numeric_limits<int>::min()) - 1;
  constexpr double kAbove = static_cast<double>(std::numeric_limits<int>::max()) + 1;
  // The bounds lie one outside the range of int and are themselves excluded, so 2147483647.9 still
  // passes and is cut to 2147483647. The test must come before the cast, which is undefined for a
  // value that does not fit.
  if (!(value > kBelow && value < kAbove)) return std::nullopt;
  return static_cast<int>(value);
}

namespace {

// Ends at 1e22 because that is the largest power of ten a double holds exactly. The single
// divisions in val and roundDecimal round correctly only with an exact divisor.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Checks the form by hand (sign, digits, point, digits, exponent) and leaves only the conversion
// to from_chars, which alone would accept a number followed by other text.
std::optional<double> numberText(std::string_view text, NonFinite words) {
  text = trimmedView(text);
  bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  // Digits on both sides of the point count together, so "5." and ".5" pass while "." has none and
  // is refused.
  std::size_t i = 0, digits = 0;
  while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') ++i;
  while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  if (digits == 0 && words == NonFinite::Read) {
    // Digits or a word: the library reads the words, and only a word is left for it here.
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A finite value is refused here, so this branch can only return an infinity or a NaN.
    if (error != std::errc() || end != text.data() + text.size() || std::isfinite(value))
      return std::nullopt;
    return negative ? -value : value;
  }
  if (digits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '-' || text[j] == '+')) ++j;
    std::size_t k = j;
    while (k < text.size() && isDigit(text[k])) ++k;
    // An exponent sign or letter without digits makes the whole text invalid: "1e" gives nullopt
    // here, but 1 from val.
    if (k == j) return std::nullopt;
    i = k;
  }
  if (i != text.size()) return std::nullopt;
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return negative ? -value : value;
}

// Tries three roads in turn: plain digits, then one exact division, then from_chars for long
// numbers and those with an exponent. It never fails; text without a leading number gives 0.
double val(std::string_view text) {
  const size_t n = text.size();
  // A plain whole number of up to 15 digits, the commonest text, read at once.
  if (n > 0 && n <= 15) {
    std::uint64_t whole = 0;
    size_t k = 0;
    for (; k < n; ++k) {
      // Characters below '0' wrap round to a huge unsigned number, so the one comparison with 9
      // refuses them too.
      const unsigned digit = static_cast<unsigned char>(text[k]) - unsigned{'0'};
      if (digit > 9) break;
      whole = whole * 10 + digit;
    }
    // Fifteen digits stay below 2^53, so the conversion is exact. Had the loop met another
    // character, reading starts again from the first one below.
    if (k == n) return static_cast<double>(whole);
  }
  size_t i = 0;
  while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < n && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  const size_t unsignedStart = i;
  bool digits = false, point = false;
  std::uint64_t mantissa = 0;
  int significant = 0, decimals = 0;
  while (i < n) {
    char c = text[i];
    if (isDigit(c)) {
      digits = true;
      // Leading zeros do not count: "0.00012" has 2 significant digits and 5 decimals, and becomes
      // 12 / 10^5.
      if (mantissa != 0 || c != '0') ++significant;
      // With 20 or more digits this may wrap, which is harmless: the mantissa is used only when
      // there are at most 15 significant digits.
      mantissa = mantissa * 10 + static_cast<unsigned>(c - '0');
      if (point) ++decimals;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    ++i;
  }
  if (!digits) return 0;
  size_t end = i;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < n && (text[j] == '-' || text[j] == '+')) ++j;
    size_t k = j;
    while (k < n && isDigit(text[k])) ++k;
    // An exponent without digits is left out, so "12e" and "12em" both read as 12.
    if (k > j) end = k;
  }
  // Up to 15 digits with no exponent: both parts of the quotient are exact doubles, so the
  // one division rounds correctly, as reading the whole text would.
  if (end == i && significant <= 15 && decimals <= 22) {
    double value = static_cast<double>(mantissa) / kExactPowers[decimals];
    return negative ? -value : value;
  }
  double value = 0;
  // Starts after the sign, because from_chars does not accept a plus; the sign is put back at the
  // end.
  auto [stop, error] = std::from_chars(text.data() + unsignedStart, text.data() + end, value);
  if (error != std::errc() || !std::isfinite(value)) return 0;
  return negative ? -value : value;
}

namespace {

// A value as sign, 15 significant digits and the decimal exponent of the first digit.
struct Decimal {
  bool negative = false;
  std::string digits;  // exactly 15 digits, or "0"
  int exponent = 0;    // value = 0.d1d2d3... * 10^(exponent+1)
};

// Prints the magnitude with one digit before the point and 14 after it, then takes out the point.
// 12.5 gives the digits 125000000000000 and exponent 1. Zero, infinities and NaN all become "0".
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
  // The digit that stands for 10^weight. Places outside the 15 digits read as '0', which supplies
  // the zeros of 0.00125 as well as those at the end of 1e20.
  auto digitAt = [&](int weight) {
    int k = d.exponent - weight;
    return k >= 0 && k < static_cast<int>(d.digits.size()) ? d.digits[k] : '0';
  };
  int top = d.exponent > 0 ? d.exponent : 0;
  std::string s;
  for (int w = top; w >= -decimals; --w) s += digitAt(w);
  // Only the first dropped digit decides, which is rounding half away from zero on the magnitude.
  // The carry runs left through the nines: 9.995 at two decimals is "999", becomes "000", then
  // "1000" with one more whole digit, giving "10" and "00".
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

// Ends at 10^19, the largest power of ten that fits 64 bits, so indexes must stay within 0 to 19.
constexpr std::uint64_t kPowers[20] = {1ULL,
                                       10ULL,
                                       100ULL,
                                       1000ULL,
                                       10000ULL,
                                       100000ULL,
                                       1000000ULL,
                                       10000000ULL,
                                       100000000ULL,
                                       1000000000ULL,
                                       10000000000ULL,
                                       100000000000ULL,
                                       1000000000000ULL,
                                       10000000000000ULL,
                                       100000000000000ULL,
                                       1000000000000000ULL,
                                       10000000000000000ULL,
                                       100000000000000000ULL,
                                       1000000000000000000ULL,
                                       10000000000000000000ULL};

// The 15-digit decimal form of a magnitude as a whole number: magnitude ~ digits / 10^scale,
// 10^14 <= digits < 10^15, rounded to nearest (ties to even) from the exact binary value, as
// the digit strings of toDecimal are. The quick road for the amounts a case holds
// (1e-5 <= magnitude < 1e15); false elsewhere, and the digit strings take over.
struct Digits {
  // 12.5 is held as digits 125000000000000 with scale 13.
  std::uint64_t digits = 0;
  int scale = 0;
};

// Scales the exact binary value by a power of ten in 128-bit integers, shifts the binary fraction
// off and rounds by what was shifted out. The product stays below 2^117, as m is under 2^53 and
// the power under 2^64.
bool fifteenDigits(double magnitude, Digits& out) {
  // Written as a negated range so that NaN is refused too. A negative value also fails, which
  // keeps the sign bit out of the exponent read below.
  if (!(magnitude >= 1e-5 && magnitude < 1e15)) return false;
  // A normal double's bits: magnitude = m / 2^shift exactly, with 3 <= shift <= 69 here.
  std::uint64_t bits = 0;
  std::memcpy(&bits, &magnitude, sizeof bits);
  const int biased = static_cast<int>(bits >> 52);
  // Puts back the leading 1 bit that a normal double does not store.
  const std::uint64_t m = (bits & ((1ULL << 52) - 1)) | (1ULL << 52);
  // 1075 is the exponent bias 1023 plus the 52 fraction bits that m carries as whole units.
  const int shift = 1075 - biased;
  using Wide = unsigned __int128;
  const Wide mask = (static_cast<Wide>(1) << shift) - 1;
  const Wide half = static_cast<Wide>(1) << (shift - 1);
  // floor(log10(2^(biased - 1023))), at most one below the decimal exponent.
  int exponent = ((biased - 1023) * 78913) >> 18;
  // Corrects the estimated exponent until exactly 15 digits come out. For 12.5 the estimate 0
  // gives scale 14 and 1250000000000000, one digit too many; exponent 1 then gives
  // 125000000000000. Rounding up to 10^15 takes the same way.
  for (int tries = 0; tries < 4; ++tries) {
    const int scale = 14 - exponent;
    // The table has no power for such a scale, so the caller falls back to the digit strings.
    if (scale < 0 || scale > 19) return false;
    const Wide x = static_cast<Wide>(m) * kPowers[scale];
    std::uint64_t digits = static_cast<std::uint64_t>(x >> shift);
    const Wide rest = x & mask;
    if (rest > half || (rest == half && (digits & 1))) ++digits;
    if (digits >= kPowers[15]) {
      ++exponent;
    } else if (digits < kPowers[14]) {
      --exponent;
    } else {
      out = {digits, scale};
      return true;
    }
  }
  return false;
}

// The 15-digit form rounded half away from zero to `decimals`, in units of 10^-decimals.
bool roundedUnits(const Digits& d, int decimals, std::uint64_t& units) {
  if (decimals < 0) return false;
  if (d.scale >= decimals) {
    const std::uint64_t step = kPowers[d.scale - decimals];
    units = d.digits / step;
    // A step of 1 drops nothing; without the first test its half, 0 in integer division, would
    // round every value up.
    if (step > 1 && d.digits % step >= step / 2) ++units;
    return true;
  }
  if (decimals - d.scale > 4) return false;  // 15 digits times 10^4 still fit
  units = d.digits * kPowers[decimals - d.scale];
  return true;
}

// Whole and fraction digits of a finite value rounded half away from zero to `decimals` on
// its 15-digit form; the sign is the value's own.
void roundedParts(double value, int decimals, std::string& whole, std::string& fraction) {
  Digits d;
  std::uint64_t units = 0;
  const double magnitude = std::fabs(value);
  // Must come before any use of kPowers[decimals], which has no entry for these.
  if (decimals > 19 || decimals < 0) {
    fixedDigits(toDecimal(value), decimals, whole, fraction);
    return;
  }
  if (magnitude == 0 || !std::isfinite(value)) {
    units = 0;
  } else if (!fifteenDigits(magnitude, d) || !roundedUnits(d, decimals, units)) {
    fixedDigits(toDecimal(value), decimals, whole, fraction);
    return;
  }
  char buffer[24];
  // Writes "0" for a value below one, as fixedDigits does, so callers can't tell which road was
  // taken.
  auto end = std::to_chars(buffer, buffer + sizeof buffer, units / kPowers[decimals]).ptr;
  whole.assign(buffer, end);
  std::uint64_t rest = units % kPowers[decimals];
  fraction.assign(static_cast<std::size_t>(decimals), '0');
  // Fills from the right so that leading zeros of the fraction stay: 1205 units at two decimals
  // give "12" and "05".
  for (int k = decimals - 1; k >= 0; --k, rest /= 10)
    fraction[k] = static_cast<char>('0' + rest % 10);
}

}  // namespace

// A negative value that rounds to nothing gives negative zero, which plainNumber and format write
// without a sign.
double roundDecimal(double value, int decimals) {
  const double magnitude = std::fabs(value);
  if (magnitude == 0 || !std::isfinite(value)) return 0;
  Digits d;
  std::uint64_t units = 0;
  if (decimals >= 0 && decimals <= 19 && fifteenDigits(magnitude, d) &&
      roundedUnits(d, decimals, units) && units <= (1ULL << 53)) {
    // Both are exact doubles: the quotient is the nearest double to the rounded decimal.
    const double rounded = static_cast<double>(units) / kExactPowers[decimals];
    return value < 0 ? -rounded : rounded;
  }
  std::string whole, fraction;
  roundedParts(value, decimals, whole, fraction);
  // Values outside the quick road are rounded as text and read back, so the result is again the
  // double nearest to the rounded decimal.
  std::string text = (value < 0 ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
  return parseNumber(text);
}

std::string plainNumber(double value) {
  const double magnitude = std::fabs(value);
  if (!std::isfinite(value) || magnitude == 0) return "0";
  std::string whole, fraction;
  Digits d;
  if (fifteenDigits(magnitude, d)) {
    // 15 significant digits: every digit of the form is kept.
    roundedParts(value, d.scale, whole, fraction);
  } else {
    Decimal decimal = toDecimal(value);
    // Just enough decimals to reach the last of the 15 digits: 1e-7 has exponent -7 and needs 21.
    // From 1e15 upward no decimals are left.
    int decimals = 14 - decimal.exponent;
    if (decimals < 0) decimals = 0;
    fixedDigits(decimal, decimals, whole, fraction);
  }
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (allZero(whole, fraction)) return "0";
  return (value < 0 ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

// Reads the layout from the pattern, gets the rounded digits, then writes into a string of exactly
// the final length.
std::string format(double value, std::string_view pattern) {
  // The pattern in one pass: its digit placeholders run from `first` to `last`.
  const size_t none = std::string_view::npos;
  size_t first = none, last = none;
  for (size_t k = 0; k < pattern.size(); ++k) {
    if (pattern[k] == '#' || pattern[k] == '0') {
      if (first == none) first = k;
      last = k;
    }
  }
  // Without a placeholder the pattern is returned as it is and the value is not used.
  if (first == none) return std::string(pattern);
  bool grouping = false;
  size_t point = none, minWhole = 0;
  for (size_t k = first; k <= last; ++k) {
    char c = pattern[k];
    if (c == ',') grouping = true;
    if (c == '.' && point == none) point = k;
    // Each '0' before the point demands a whole digit, so "0.00" shows 0.5 as "0.50" while "#.00"
    // shows ".50".
    if (c == '0' && point == none) ++minWhole;
  }
  const std::string_view prefix = pattern.substr(0, first);
  const std::string_view suffix = pattern.substr(last + 1);
  const int decimals = point == none ? 0 : static_cast<int>(last - point);

  // Whole and fraction digits: straight from the 15-digit form where it is quick.
  char wholeBuffer[24], fractionBuffer[24];
  std::string wholeText, fractionText;
  // These only point into the buffers or strings declared above, which must therefore outlive both
  // branches.
  std::string_view whole, fraction;
  Digits d;
  std::uint64_t units = 0;
  const double magnitude = std::isfinite(value) ? std::fabs(value) : 0;
  if (decimals <= 19 &&
      (magnitude == 0 || (fifteenDigits(magnitude, d) && roundedUnits(d, decimals, units)))) {
    auto end =
        std::to_chars(wholeBuffer, wholeBuffer + sizeof wholeBuffer, units / kPowers[decimals]).ptr;
    whole = std::string_view(wholeBuffer, static_cast<size_t>(end - wholeBuffer));
    std::uint64_t rest = units % kPowers[decimals];
    for (int k = decimals - 1; k >= 0; --k, rest /= 10)
      fractionBuffer[k] = static_cast<char>('0' + rest % 10);
    fraction = std::string_view(fractionBuffer, static_cast<size_t>(decimals));
  } else {
    roundedParts(value, decimals, wholeText, fractionText);
    whole = wholeText;
    fraction = fractionText;
    // From here on units only tells whether anything but zero is shown, so 1 stands for any other
    // amount.
    units = allZero(wholeText, fractionText) ? 0 : 1;
  }
  // Tested after rounding, so that -0.001 with "0.00" gives "0.00" and not "-0.00".
  const bool negative = value < 0 && units != 0;
  if (whole == "0" && minWhole == 0) whole = {};
  const size_t zeros = whole.size() < minWhole ? minWhole - whole.size() : 0;
  const size_t digits = zeros + whole.size();
  const size_t commas = grouping && digits > 0 ? (digits - 1) / 3 : 0;

  // The length must match the writes below character for character, because they go through a bare
  // pointer without a bounds check.
  std::string out(static_cast<size_t>(negative) + prefix.size() + digits + commas +
                      (decimals > 0 ? 1 + fraction.size() : 0) + suffix.size(),
                  '0');
  char* at = out.data();
  if (negative) *at++ = '-';
  at = std::copy(prefix.begin(), prefix.end(), at);
  for (size_t k = 0; k < digits; ++k) {
    *at++ = k < zeros ? '0' : whole[k - zeros];
    // A comma follows when the digits still to come form full groups of three: in 1234 it stands
    // after the 1, with three remaining. This places exactly the (digits - 1) / 3 commas counted
    // above.
    const size_t remaining = digits - k - 1;
    if (grouping && remaining > 0 && remaining % 3 == 0) *at++ = ',';
  }
  if (decimals > 0) {
    *at++ = '.';
    at = std::copy(fraction.begin(), fraction.end(), at);
  }
  std::copy(suffix.begin(), suffix.end(), at);
  return out;
}

std::string settingsNumber(double value) {
  std::string text = plainNumber(value);
  bool negative = !text.empty() && text[0] == '-';
  // The sign goes first so that the "0." test also meets -0.5, which becomes "-.5 ". A plain "0"
  // has no point and keeps its digit.
  if (negative) text.erase(0, 1);
  if (text.rfind("0.", 0) == 0) text.erase(0, 1);
  return (negative ? "-" : " ") + text + " ";
}

}  // namespace common
