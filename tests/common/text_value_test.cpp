/*
 * Pins down how text becomes a number and a number becomes text. Reading comes in a lenient form,
 * val, which takes what it can from the start of a text and falls back to zero, and a strict form,
 * numberText, which takes the whole text or gives nothing. Writing goes through amount patterns, a
 * plain form and the form of settings files. The cases are independent of each other; one test
 * repeats some of them while a locale object is alive, to show that the results do not depend on
 * it.
 */
#include "common/text_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "decimal_comma.h"

namespace {

// Reading stops at the first character that cannot continue the number: "12,000" stops at the
// comma and gives 12, and "5e" gives 5 because an exponent without digits is not part of it. A
// number too large for a double, such as 1e400, gives 0 and not infinity.
TEST(TextValue, ValReadsTheLeadingNumber) {
  struct Row {
    const char* text;
    double expected;
  } rows[] = {
      {"", 0},
      {"  12.5abc", 12.5},
      {".5", 0.5},
      {"-3", -3},
      {"+4", 4},
      {"Unknown", 0},
      {"12,000", 12},
      {"1.2.3", 1.2},
      {"1e3", 1000},
      {"2E-1x", 0.2},
      {"5e", 5},
      {"-", 0},
      {"  ", 0},
      {"3%", 3},
      {"$5", 0},
      {"\t7", 7},
      {"0007.10", 7.1},
      {"1e400", 0},
      {"123456789012345", 123456789012345},
      {"0.12345678901234567", 0.12345678901234567},
  };
  for (const auto& r : rows) EXPECT_DOUBLE_EQ(common::val(r.text), r.expected) << r.text;
}

// Blanks around the number are allowed, but anything else left over refuses the text. So "5e" and
// "1,200" give nothing here where val would give 5 and 1, and a caller can tell a typed zero from
// no number.
TEST(TextValue, NumberTextIsANumberAsAWhole) {
  struct Row {
    const char* text;
    std::optional<double> expected;
  } rows[] = {
      {" 2.5 ", 2.5},
      {"-1E+20", -1e20},
      {".5", 0.5},
      {"5.", 5},
      {"+4", 4},
      {"\t7 ", 7},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"2x", std::nullopt},
      {"1 2", std::nullopt},
      {"5e", std::nullopt},
      {".", std::nullopt},
      {"-", std::nullopt},
      {"1e400", std::nullopt},
      {"$5", std::nullopt},
      {"1,200", std::nullopt},
      {"nan", std::nullopt},
      {"inf", std::nullopt},
  };
  for (const auto& r : rows) EXPECT_EQ(common::numberText(r.text), r.expected) << r.text;
}

// Settings files are read with the standard library's words for the numbers no box takes;
// every other reader refuses them.
TEST(TextValue, NumberTextReadsTheNonFiniteWordsOnlyWhenAsked) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Row {
    const char* text;
    std::optional<double> read;  // NaN stands for a NaN read
  } rows[] = {
      {"inf", kInf},
      {" -Infinity ", -kInf},
      {"+inf", kInf},
      {"nan", std::numeric_limits<double>::quiet_NaN()},
      {"NAN(1)", std::numeric_limits<double>::quiet_NaN()},
      {"infinit", std::nullopt},
      {"inf5", std::nullopt},
      {"nanx", std::nullopt},
      {"12", 12},
      {"1e400", std::nullopt},
      {"x", std::nullopt},
  };
  for (const auto& r : rows) {
    std::optional<double> read = common::numberText(r.text, common::NonFinite::Read);
    // Both sides must agree on having a value before either is dereferenced; the assertion leaves
    // the test at once if they do not.
    ASSERT_EQ(read.has_value(), r.read.has_value()) << r.text;
    if (!read) continue;
    if (std::isnan(*r.read))
      EXPECT_TRUE(std::isnan(*read)) << r.text;
    else
      EXPECT_EQ(*read, *r.read) << r.text;
    // Finite numbers such as 12 are also read by default, so the refusal below is checked for
    // infinities and NaN alone.
    if (std::isfinite(*read)) continue;
    EXPECT_EQ(common::numberText(r.text), std::nullopt) << r.text << ": refused by default";
  }
}

// The fraction is dropped toward zero, and the limits apply to what remains: 2147483647.5 still
// fits as 2147483647, while 2147483648.0 gives nothing. The smallest int is written as -2147483647
// - 1 because 2147483648 is itself too large for an int literal.
TEST(TextValue, ToIntHoldsOnlyWhatAnIntCan) {
  struct Row {
    const char* name;
    double value;
    std::optional<int> expected;
  } rows[] = {
      {"whole", 7, 7},
      {"toward zero", 2.9, 2},
      {"negative toward zero", -1.5, -1},
      {"largest int", 2147483647, 2147483647},
      {"just below the largest int plus one", 2147483647.5, 2147483647},
      {"smallest int", -2147483648.0, -2147483647 - 1},
      {"one beyond", 2147483648.0, std::nullopt},
      {"one below", -2147483649.0, std::nullopt},
      {"huge", 1e10, std::nullopt},
      {"infinite", std::numeric_limits<double>::infinity(), std::nullopt},
      {"not a number", std::numeric_limits<double>::quiet_NaN(), std::nullopt},
  };
  for (const auto& r : rows) EXPECT_EQ(common::toInt(r.value), r.expected) << r.name;
}

TEST(TextValue, AmountFormatsRoundHalfAwayFromZeroOnTheDecimalValue) {
  struct Row {
    double value;
    const char* pattern;
    const char* expected;
  } rows[] = {
      {0, "###0.00", "0.00"},
      {1.005, "###0.00", "1.01"},
      {2.675, "###0.00", "2.68"},
      {-1.005, "###0.00", "-1.01"},
      {0.004, "###0.00", "0.00"},
      {-0.004, "###0.00", "0.00"},
      {12000, "###0.00", "12000.00"},
      {1e7, "###0.00", "10000000.00"},
      {9999999.995, "###0.00", "10000000.00"},
      {1234.5, "$##,##0.00", "$1,234.50"},
      {1234567.891, "$##,##0.00", "$1,234,567.89"},
      {-566.666, "$##,##0.00", "-$566.67"},
      {0, "$##,##0.00", "$0.00"},
      {999.995, "##,##0.00", "1,000.00"},
      {1234, "#,#0.00", "1,234.00"},
      {0.5, "##0.00", "0.50"},
      {0.5, "#0.00", "0.50"},
      {1500, "<##,##0.00>", "<1,500.00>"},
      {41.665, "$##,##0.00", "$41.67"},
      {0.125, "#,##0", "0"},
      {1234.5, "0", "1235"},
      // Ties at the fifteenth digit go to the even digit, as the decimal form is written.
      {100000000000000.5, "###0.00", "100000000000000.00"},
      {100000000000001.5, "###0.00", "100000000000002.00"},
      {99999999999999.95, "##,##0.00", "100,000,000,000,000.00"},
      {1e15, "$##,##0.00", "$1,000,000,000,000,000.00"},
      {0.000015, "0.00000", "0.00002"},
      {-0.0000001, "#,##0.00", "0.00"},
  };
  for (const auto& r : rows)
    EXPECT_EQ(common::format(r.value, r.pattern), r.expected) << r.value << " " << r.pattern;
}

// Fifteen significant digits are kept and trailing zeros dropped, so 0.1 + 0.2, stored as about
// 0.30000000000000004, prints as 0.3. Large and small values are written out without an exponent.
TEST(TextValue, PlainNumberIsShortestFixedText) {
  struct Row {
    double value;
    const char* expected;
  } rows[] = {
      {1200, "1200"},
      {12.5, "12.5"},
      {0, "0"},
      {0.5, "0.5"},
      {-3, "-3"},
      {1e16, "10000000000000000"},
      {0.1 + 0.2, "0.3"},
      {41600, "41600"},
      {1.0 / 3, "0.333333333333333"},
      {123456789.125, "123456789.125"},
      {2.5e-7, "0.00000025"},
  };
  for (const auto& r : rows) EXPECT_EQ(common::plainNumber(r.value), r.expected) << r.value;
}

// A blank takes the place of the minus sign, a blank follows the number, and the zero before a
// decimal point is left out: 0.5 becomes " .5 " and -0.25 becomes "-.25 ". Zero itself keeps its
// digit.
TEST(TextValue, SettingsNumberForm) {
  EXPECT_EQ(common::settingsNumber(1), " 1 ");
  EXPECT_EQ(common::settingsNumber(-2), "-2 ");
  EXPECT_EQ(common::settingsNumber(0.5), " .5 ");
  EXPECT_EQ(common::settingsNumber(-0.25), "-.25 ");
  EXPECT_EQ(common::settingsNumber(0), " 0 ");
  EXPECT_EQ(common::settingsNumber(16777215), " 16777215 ");
}

TEST(TextValue, NumbersReadAndWriteAlikeInEveryLocale) {
  auto expectPointAndCommas = [](const char* locale) {
    EXPECT_DOUBLE_EQ(common::val("12.5"), 12.5) << locale;
    EXPECT_EQ(common::plainNumber(12.5), "12.5") << locale;
    EXPECT_EQ(common::format(1234.5, "$##,##0.00"), "$1,234.50") << locale;
  };
  {
    // The inner block ends this object's life before the same checks run again below.
    brm::test::DecimalCommaLocale commas;
    expectPointAndCommas("a decimal comma");
  }
  expectPointAndCommas("C");
}

// Halves go away from zero, so -2.5 gives -3, and 1.005 counts as a half although its stored value
// is a little less.
TEST(TextValue, RoundDecimal) {
  EXPECT_DOUBLE_EQ(common::roundDecimal(1.005, 2), 1.01);
  EXPECT_DOUBLE_EQ(common::roundDecimal(-2.5, 0), -3);
  EXPECT_DOUBLE_EQ(common::roundDecimal(41.6666, 2), 41.67);
}

}  // namespace
