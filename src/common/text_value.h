#pragma once
// How the program reads numbers out of texts and writes numbers into texts.

#include <optional>
#include <string>
#include <string_view>

namespace common {

// The value of a text: the number at its start, leading blanks skipped, read up to the
// first character that cannot continue it. "  12.5abc" -> 12.5, ".5" -> 0.5, "" -> 0,
// "Unknown" -> 0, "1e3" -> 1000.
double val(std::string_view text);

// A decimal number text ("-12.5", "1e3") read the same in every locale; 0 when it is not one.
// Reads as far as the number goes: "12.5x" -> 12.5.
double parseNumber(std::string_view text);

// Whether a number text may also be one of the standard library's words for the numbers no
// box takes ("inf", "infinity", "nan", "nan(...)", any letter case, signed): the settings
// files are read so; boxes, case files and lists refuse them.
enum class NonFinite { Refused, Read };

// The number a text holds as a whole, written as val reads numbers, blanks around it
// allowed; nullopt when anything else stands in the text, or the number is beyond a double.
// " 2.5 " -> 2.5, "-1E+20" -> -1e20, ".5" -> 0.5, "" -> nullopt, "2x" -> nullopt,
// "1e400" -> nullopt, "inf" -> nullopt (with NonFinite::Read, infinity).
std::optional<double> numberText(std::string_view text, NonFinite words = NonFinite::Refused);

// A number as an int: every value read from a file or a box that the program counts with
// passes here. The whole part, toward zero; nullopt when the value is not finite or beyond an
// int, which callers treat as any other number they have no rule for.
// 2.9 -> 2, -1.5 -> -1, 2147483648 -> nullopt, 1e10 -> nullopt, NaN -> nullopt.
std::optional<int> toInt(double value);

// The plain number text: shortest fixed form with at most 15 significant digits, no
// thousands separator, no trailing zeros, never exponent notation.
// 1200 -> "1200", 12.5 -> "12.5", 0.5 -> "0.5", -3 -> "-3".
std::string plainNumber(double value);

// Formats with one of the program's amount patterns, rounding half away from zero on the
// value's 15-digit decimal form (1.005 -> "1.01"). Patterns: "###0.00", "$##,##0.00",
// "##,##0.00", "#,#0.00", "##0.00", "#0.00", "<##,##0.00>", "0.00", "0", "#,##0".
// A thousands separator anywhere in the pattern groups by three; literal text before the
// first digit placeholder and after the last is kept; a negative value gets "-" in front
// of everything: format(-5, "$##,##0.00") -> "-$5.00".
std::string format(double value, std::string_view pattern);

// The settings-file number form: a blank (or "-") before the digits and a blank after,
// no leading zero before the point: 1 -> " 1 ", -2 -> "-2 ", 0.5 -> " .5 ".
std::string settingsNumber(double value);

// Rounds half away from zero to the given decimals on the 15-digit decimal form.
double roundDecimal(double value, int decimals);

}  // namespace common
