/*
 * Checks the English day suffixes and month names, and that changing case follows the letters of
 * the Windows-1252 code page.
 */
#include "common/calendar.h"

#include <gtest/gtest.h>

#include "common/code_page.h"
#include "common/letter_case.h"

namespace common {
namespace {

TEST(Calendar, EveryDayOfTheMonthWithItsSuffix) {
  const char* const days[] = {"1st",  "2nd",  "3rd",  "4th",  "5th",  "6th",  "7th",  "8th",
                              "9th",  "10th", "11th", "12th", "13th", "14th", "15th", "16th",
                              "17th", "18th", "19th", "20th", "21st", "22nd", "23rd", "24th",
                              "25th", "26th", "27th", "28th", "29th", "30th", "31st"};
  // 11, 12 and 13 break the rule of the last digit, so the whole month is compared. Day 1 stands
  // at index 0.
  for (int day = 1; day <= 31; ++day) EXPECT_EQ(dayOrdinal(day), days[day - 1]);
  EXPECT_STREQ(kMonthNames[0], "January");
  EXPECT_STREQ(kMonthNames[11], "December");
}

TEST(LetterCase, DocumentsCapitalizeTheLettersOfTheirCodePage) {
  EXPECT_EQ(upperText("o'brien county"), "O'BRIEN COUNTY");
  EXPECT_EQ(upperText("Zoë Ñúñez-Åberg"), "ZOË ÑÚÑEZ-ÅBERG");
  // These capitals do not lie 0x20 below their small letters in the code page: š is 0x9A and Š is
  // 0x8A. One offset for all letters would miss them.
  EXPECT_EQ(upperText("ÿ š ž œ"), "Ÿ Š Ž Œ");
  EXPECT_EQ(upperText("straße ÷ 1/2 中"), "STRAßE ÷ 1/2 中") << "no capital in the code page";
}

TEST(LetterCase, ListsMatchTheLettersOfTheCodePageInEitherCase) {
  EXPECT_EQ(lowerText("ZOË ÑÚÑEZ-ÅBERG Ÿ Š Ž Œ × 中"), "zoë ñúñez-åberg ÿ š ž œ × 中");
  // Every letter of the code page lower-cases back from its capital.
  for (int byte = 0x20; byte < 0x100; ++byte) {
    const std::string letter = utf8FromCp1252(std::string(1, static_cast<char>(byte)));
    EXPECT_EQ(lowerText(upperText(letter)), lowerText(letter)) << byte;
  }
}

}  // namespace
}  // namespace common
